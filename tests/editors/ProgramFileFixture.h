#pragma once
// A temporary folder, file dialogs answered from a list, and files read back
// as bytes: what the program-file tests share.

#include "platform/FileDialogs.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <optional>

class ProgramFileFixture : public ProgramTest {
protected:
    // The dialogs answer these paths (relative to the folder) in order; nothing
    // is a cancelled dialog, and so is a dialog asked once too often.
    void dialogsAnswer(std::deque<std::optional<QString>> answers)
    {
        answers_ = std::move(answers);
        vb::setFileDialogStandIn([this](const vb::FileDialogRequest& request) {
            dialogRequests.push_back(request);
            if (answers_.empty())
                return std::optional<QString>();
            std::optional<QString> next = answers_.front();
            answers_.pop_front();
            if (next)
                next = path(*next);
            return next;
        });
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return file.fileName();
    }
    QByteArray bytesOf(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList folderEntries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir folder;
    std::vector<vb::FileDialogRequest> dialogRequests;

private:
    std::deque<std::optional<QString>> answers_;
};
