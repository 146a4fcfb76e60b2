// The programming window's translation and program files: any text as the
// program pane could hold it is translated (no crash, no runaway growth),
// and a program that can be saved comes back from its file unchanged.
#include "editors/ProgramFile.h"
#include "editors/ProgramTranslation.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

// The longest input this target reads; the fuzz runner passes it as -max_len.
constexpr size_t maxInputBytes = 65536;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputBytes)
        return 0;
    static QTemporaryDir folder;
    static const QString path = QDir(folder.path()).filePath(QStringLiteral("fuzz.QLM"));
    const QString program = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString script = ConvertProgram(program);
    // Each line gains at most a fixed few words ("Sub Main()", " + 0 + ").
    if (script.size() > 16 * program.size() + 64)
        std::abort();

    const ProgramFile::Encoded encoded = ProgramFile::encode(program);
    if (encoded.unwritable || program.contains(QChar(0)))
        return 0;
    if (!ProgramFile::write(path, encoded.bytes).isEmpty())
        std::abort();
    const ProgramFile::ReadResult back = ProgramFile::read(path);
    if (encoded.bytes.size() <= ProgramFile::kMaximumSize && (!back.program || *back.program != program))
        std::abort();
    return 0;
}
