#pragma once
// A dialog's frame (a message box's, the print dialog's) offers its close box
// alone, as the old message boxes did. Qt already asks for no minimise and no
// maximise button (a dialog's window flags; a fixed size takes maximise away),
// but openbox keeps the minimise button of every normal or dialog window
// whatever the Motif hints say, and leaves it off a window typed a toolbar.
// Under openbox the dialog is typed a toolbar first, a dialog after it; under
// any other window manager, which may draw a toolbar without a title, it
// stays a dialog alone.

class QWidget;

namespace vb {

// Types the dialog's window before it is shown.
void offerOnlyTheCloseBox(QWidget& dialog);

} // namespace vb
