#pragma once
// The frame every topic window shares: showing and laying it out, the toolbar
// buttons it offers, its prompt and extra buttons, and opening the value-entry
// window.

#include <cstdint>
#include <QString>

void SaveToolbarMask(int Slot);
void ShowTopicWindow(int32_t Mask);
void HideToolbarButtons();
void LayoutTopicWindow();
void SizeCalcbox();
void ShowSelectButtons(int16_t& HideCount);
void SetTriggerButtons(bool& Show0, bool& Show1, bool& Show2);
void OpenInputForm(QString& Kind, int16_t& Index);
void PrepareEditorWindow();
void DockSponsorWindow();
