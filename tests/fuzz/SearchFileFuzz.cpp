// The search file as the contents window reads it, then searched: the input
// up to the first NUL byte is the file, each later NUL-separated piece a text
// typed into the search box. The reader is run from memory and from a file,
// and both must give the same items; every hit listed must hold the text.
#include "common/SharedState.h"
#include "platform/Controls.h"
#include "platform/SequentialInput.h"
#include "shell/BrelmarkTreeIndex.h"
#include "tests/fuzz/FuzzApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

QTemporaryDir* folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    folder = new QTemporaryDir;
    BrelmarkTreeIndex::setSearchFileFolder(folder->path());
    return 0;
}

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> pieces = input.split('\0');
    const QByteArray& file = pieces.front();

    {
        QFile f(BrelmarkTreeIndex::searchFilePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(file);
    }
    const int count = 279; // the contents' topic indexes 4 to 282
    QStringList fromFile;
    if (!vb::readSequentialFile(BrelmarkTreeIndex::searchFilePath(), count, fromFile))
        std::abort();
    if (fromFile != vb::readSequentialItems(file, count) || fromFile.size() > count)
        std::abort();

    // The window reads the file on its first load (and builds its tree, too
    // slow to repeat per run); later runs put the texts in as that load does.
    BrelmarkTreeIndex& contents = BrelmarkTreeIndex::instance();
    contents.Load();
    for (int i = 4; i <= 282; ++i)
        contents.IndexLines[size_t(i)] = i - 4 < fromFile.size() ? fromFile[i - 4] : QString();
    for (qsizetype p = 1; p < pieces.size() && p <= 4; ++p) {
        const QString needle = QString::fromLatin1(pieces[p]);
        contents.Text1().setTextValue(QStringLiteral("\x01"));
        contents.Text1().setTextValue(needle);
        const vb::ListBox& hits = contents.List1();
        for (int i = 0; i < hits.ListCount(); ++i)
            if (!hits.List(i).contains(contents.Text1().Text(), Qt::CaseInsensitive))
                std::abort();
    }
    closeWindowsAtExit();
    return 0;
}
