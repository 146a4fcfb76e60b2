#pragma once
// The frame every topic window shares: showing and laying it out, the toolbar
// buttons it offers, its prompt and extra buttons, and opening the value-entry
// window. Everything acts on CurrentForm and reaches its controls by name; a
// window without one of them skips what concerns it.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

class QWidget;

// Stores the toolbar choice of the five flags at the window's slot (0 to 137).
void SaveToolbarMask(int Slot);
// Sizes and lays out CurrentForm and shows the toolbar buttons of Mask.
void ShowTopicWindow(int32_t Mask);
// Hides the seven toolbar buttons once no more than the shared windows are loaded.
void HideToolbarButtons();
// True for a tool window (TopicWindow::isToolWindow), whose toolbar buttons it hides.
bool IsToolWindow();
void LayoutTopicWindow();
void SizeCalcbox();
void ShowSelectButtons(vb::Integer HideCount);
void SetTriggerButtons(bool Show0, bool Show1, bool Show2);
// Value entry for prompt button Index of CurrentForm.
void OpenInputForm(const QString& Kind, vb::Integer Index);
// Value entry under Prompt for input kind Kind, placed beside the button that
// asked (centred on the main window without one): the one place that readies the
// value-entry window, for windows that are not CurrentForm or word their own prompt.
void OpenValueEntry(const QString& Prompt, const QString& Kind, QWidget* beside = nullptr);
void PrepareEditorWindow();
void DockSponsorWindow();

// Sizes every topic window starts with, in twips.
constexpr int16_t DefaultTopicWindowWidth = 10875;
constexpr int16_t DefaultTopicWindowHeight = 8055;

// Main toolbar button 1 to 7 shown or hidden; nothing while the main window is
// not loaded (tests of a lone window).
void setToolbarButtonVisible(int index, bool visible);
bool toolbarButtonVisible(int index);
// Hides buttons 1 to 7 whatever is loaded.
void hideToolbarButtonsNow();
