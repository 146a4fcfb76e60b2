#pragma once
// Finding one text in another in time linear in their lengths, whatever they
// hold: a long search text made of repeats must not take the square of its
// length. The work is reported to the running operation's budget as the
// search goes (it may end the run there: stop, budget).

#include <QStringView>

namespace vb::script {

// The index of the first occurrence of find in text at or after from, or -1;
// an empty find is found at from (when from is within the text or at its end).
qsizetype findText(QStringView text, QStringView find, qsizetype from);

} // namespace vb::script
