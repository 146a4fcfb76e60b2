/*
 * Defines the topic-frame operations; each body returns without acting and ignores its arguments.
 */
#include "common/TopicFrame.h"

void SaveToolbarMask(int) {}
void ShowTopicWindow(int32_t) {}
void HideToolbarButtons() {}
void LayoutTopicWindow() {}
void SizeCalcbox() {}
void ShowSelectButtons(int16_t& HideCount) { (void)HideCount; }
void SetTriggerButtons(bool&, bool&, bool&) {}
void OpenInputForm(QString&, int16_t&) {}
void PrepareEditorWindow() {}
void DockSponsorWindow() {}
