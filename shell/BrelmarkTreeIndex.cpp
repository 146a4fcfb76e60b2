/*
 * Runs the contents window: it builds the contents tree and a search list over per-topic texts
 * read once per run from a file, and turns a topic index, from a tree click or a list hit, into
 * the chapter's topic window showing that sub-topic. Form_Load fills the chapter table that
 * chapterOf and Contents read, and sets book 8's index range in ContentsPosition that the search
 * walks. Activating, clicking or focusing the window makes book 8 the book that stepping walks.
 */
#include "shell/BrelmarkTreeIndex.h"

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "platform/ResetHooks.h"
#include "platform/SequentialInput.h"
#include "platform/TreeView.h"
#include "shell/ContentsPosition.h"
#include "shell/ContentsTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>

namespace {

// The range of topic indexes that search and stepping use.
constexpr int ContentsBook = 8;
// Book 8 spans indexes 4 to 282, 279 in all, which is also the number of search-file lines read.
constexpr int16_t FirstContentsIndex = 4;
constexpr int16_t LastContentsIndex = 282;

// Topic index of each chapter's own node minus 1 (1 to 36), then the last topic index.
constexpr int16_t chapterEnds[37] = { 4, 9, 23, 29, 36, 51, 57, 64, 68, 74, 83, 92, 102, 105, 114, 117, 123, 125, 131,
    136, 143, 149, 156, 164, 175, 182, 189, 203, 215, 224, 233, 239, 247, 254, 265, 274, 282 };

// Empty until setSearchFileFolder sets it; empty means the program's own folder.
QString& searchFolder()
{
    static QString folder;
    return folder;
}
// A reset empties the folder again, so searchFilePath goes back to the program's folder.
const vb::ResetRegistration kSearchFolderReset("search-file folder", [] { searchFolder().clear(); });

// Window size the contents keeps, in twips.
constexpr int ContentsWidth = 9330;
constexpr int ContentsHeight = 5355;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(vb::twipsToPixels(left), vb::twipsToPixels(top), vb::twipsToPixels(width), vb::twipsToPixels(height));
}

} // namespace

void BrelmarkTreeIndex::createControls(QWidget* form)
{
    // The design caption: every load starts from it (start-up then sets a longer one).
    setCaption(QStringLiteral("Contents"));
    // The window keeps one size, so its title bar offers no maximise.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame()))
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    form->setFont(font);
    // Design size in twips; FixContentsSize then holds the frame at ContentsWidth by
    // ContentsHeight.
    form->resize(vb::twipsToPixels(9240), vb::twipsToPixels(4935));
    TreeView1_ = new vb::TreeView(form);
    TreeView1_->setObjectName(QStringLiteral("TreeView1"));
    TreeView1_->setGeometry(twipsRect(120, 120, 4455, 4695));
    Label1_ = new vb::Label(form);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setCaption(QStringLiteral("Search"));
    Label1_->setGeometry(twipsRect(4680, 120, 735, 375));
    Text1_ = new vb::TextBox(form);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(twipsRect(5520, 120, 3555, 375));
    List1_ = new vb::ListBox(form);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setGeometry(twipsRect(4680, 600, 4455, 4260));

    // Each handler runs inside guardEvent, so an old-runtime error ends that handler alone.
    TreeView1_->NodeClick = [this](int index) { vb::guardEvent([&] { TreeView1_NodeClick(index); }); };
    Text1_->Change = [this] { vb::guardEvent([&] { Text1_Change(); }); };
    List1_->Click = [this] { vb::guardEvent([&] { List1_Click(); }); };
}

vb::TreeView& BrelmarkTreeIndex::TreeView1()
{
    return *loaded(TreeView1_);
}
vb::Label& BrelmarkTreeIndex::Label1()
{
    return *loaded(Label1_);
}
vb::TextBox& BrelmarkTreeIndex::Text1()
{
    return *loaded(Text1_);
}
vb::ListBox& BrelmarkTreeIndex::List1()
{
    return *loaded(List1_);
}

void BrelmarkTreeIndex::setSearchFileFolder(const QString& folder)
{
    searchFolder() = folder;
}

QString BrelmarkTreeIndex::searchFilePath()
{
    const QString folder = searchFolder().isEmpty() ? QCoreApplication::applicationDirPath() : searchFolder();
    return QDir(folder).filePath(QStringLiteral("BrelmarkIndex.txt"));
}

// Chapter k's own node has index ChapterEnd[k] + 1 and its topics follow up to the next chapter's
// end: for k = 1, ends 4 and 9 give node 5 and topics 6 to 9. Slot 37 only serves as chapter 36's
// last topic, 282.
void BrelmarkTreeIndex::fillChapterTable()
{
    for (int k = 1; k <= 37; ++k)
        ChapterEnd[size_t(k)] = chapterEnds[k - 1];
    for (int k = 1; k <= ChapterCount; ++k) {
        FirstTopic[size_t(k)] = int16_t(ChapterEnd[size_t(k)] + 2);
        LastTopic[size_t(k)] = ChapterEnd[size_t(k + 1)];
    }
}

void BrelmarkTreeIndex::Form_Load()
{
    // Each step is guarded on its own, so a failure in one still lets the later steps run.
    vb::skip([] {
        ContentsPosition.IndexStart(ContentsBook) = FirstContentsIndex;
        ContentsPosition.IndexEnd(ContentsBook) = LastContentsIndex;
    });
    vb::skip([this] { fillChapterTable(); });
    vb::skip(BuildContentsTree, *TreeView1_);
    vb::skip([this] { List1_->Clear(); });
    if (IndexLoaded)
        return;
    // Read once per run; a missing or short file leaves the texts empty, silently.
    QStringList items;
    // Line n of the file, counted from 0, becomes the text of topic index n + 4, so the first line
    // belongs to index 4.
    vb::readSequentialFile(searchFilePath(), LastContentsIndex - FirstContentsIndex + 1, items);
    for (int i = FirstContentsIndex; i <= LastContentsIndex; ++i) {
        const int item = i - FirstContentsIndex;
        if (item < items.size())
            IndexLines[size_t(i)] = items[item];
    }
    IndexLoaded = true;
}

void BrelmarkTreeIndex::Form_Activate()
{
    vb::skip([this] { FixContentsSize(); });
    // Book 8 is the range that SearchForward_Click and SearchBack_Click then step through.
    ContentsPosition.Book = ContentsBook;
}

void BrelmarkTreeIndex::Form_Resize()
{
    FixContentsSize();
}

void BrelmarkTreeIndex::Form_Click()
{
    ContentsPosition.Book = ContentsBook;
}

void BrelmarkTreeIndex::Form_GotFocus()
{
    ContentsPosition.Book = ContentsBook;
}

void BrelmarkTreeIndex::FixContentsSize()
{
    // Maximised by the workspace (as the window before it was), it takes its
    // size back as after any other resize.
    if (frame()->isMaximized())
        frame()->showNormal();
    // Width and height are set only where they differ, so a window that already has the contents
    // size is left alone.
    if (Width() != ContentsWidth)
        setWidth(ContentsWidth);
    if (Height() != ContentsHeight)
        setHeight(ContentsHeight);
}

TopicWindow* BrelmarkTreeIndex::chapterWindow(int chapter)
{
    if (chapter < 1 || chapter > ChapterCount)
        return nullptr;
    // The lookup goes by the chapter entry's window name, not by its tree key.
    const QString name = QString::fromUtf8(contentsChapters()[size_t(chapter - 1)].window);
    if (TopicWindow* w = topicWindowByName(name))
        return w;
    qCritical("No topic window is registered as %s", qPrintable(name));
    return nullptr;
}

// A linear scan over the chapter ranges; indexes of area roots and chapter nodes fall in no range,
// so index 5, the Accounts node, gives 0.
int BrelmarkTreeIndex::chapterOf(int Index) const
{
    for (int k = 1; k <= ChapterCount; ++k)
        if (FirstTopic[size_t(k)] <= Index && Index <= LastTopic[size_t(k)])
            return k;
    return 0;
}

// Result is only ever set to true, never cleared, so callers start it at false.
void BrelmarkTreeIndex::Contents(vb::Integer Index, bool& Result, bool Show)
{
    if (!Show)
        return;
    Load();
    // The index is stored even when it is no topic, so stepping carries on from it.
    ContentsPosition.CurrentIndex = Index;
    const int k = chapterOf(Index);
    if (k > 0) {
        TopicWindow* window = chapterWindow(k);
        // A missing window returns at once, so CurrentForm is neither changed nor moved.
        if (!window) {
            Result = true;
            return;
        }
        const int slot = contentsChapters()[size_t(k - 1)].topicSlot;
        vb::skip([&] { window->Show(); });
        // The sub-topic counts from 0 inside the chapter: index 7 in chapter 1, whose first topic
        // is 6, stores 1 at Accounts' slot 130.
        vb::skip([&] { Shared.SubTopic(slot) = Index - FirstTopic[size_t(k)]; });
        Shared.CurrentForm = window;
    } else {
        Result = true;
    }
    // A closed window is not loaded again just to be moved.
    if (currentFormIsOpen()) {
        vb::skip([] { Shared.CurrentForm->setLeft(0); });
        vb::skip([] { Shared.CurrentForm->setTop(0); });
    }
}

void BrelmarkTreeIndex::Text1_Change()
{
    List1_->Clear();
    const QString needle = Text1_->Text();
    // If reading the range fails, 0 to -1 leaves the list empty.
    int first = 0, last = -1;
    vb::skip([&] {
        first = ContentsPosition.IndexStart(ContentsBook);
        last = ContentsPosition.IndexEnd(ContentsBook);
    });
    // The loop is clamped to IndexLines, 0 to 500, whatever range book 8 holds.
    for (int i = std::max(first, 0); i <= std::min(last, int(IndexLines.size()) - 1); ++i) {
        const QString& line = IndexLines[size_t(i)];
        // A plain substring test: what the student types is never a pattern.
        if (!line.isEmpty() && line.contains(needle, Qt::CaseInsensitive)) {
            // With an empty search text every non-empty line is listed.
            List1_->AddItem(line);
            // Each hit keeps its topic index as item data, which List1_Click reads back.
            List1_->setItemData(List1_->NewIndex(), i);
        }
    }
}

void BrelmarkTreeIndex::List1_Click()
{
    const int row = List1_->ListIndex();
    if (row < 0)
        return;
    vb::skip([&] { ContentsPosition.CurrentIndex = int16_t(List1_->ItemData(row)); });
    bool result = false;
    vb::skip([&] { Contents(ContentsPosition.CurrentIndex, result, true); });
    // A hit on a root or chapter acts on the window that was current, if still open.
    if (currentFormIsOpen()) {
        vb::skip([] { Shared.CurrentForm->ZOrder(); });
        vb::skip([] { Shared.CurrentForm->Proc_1(); });
    }
    vb::skip([this] { FixContentsSize(); });
}

void BrelmarkTreeIndex::OpenNodeTopic(int nodeIndex, bool& Result)
{
    // Node n in the tree's order, counted from 1, is topic index n + 1: node 1, the Accounting
    // root, is index 2, as in contentsCaption.
    Contents(nodeIndex + 1, Result, true);
}

void BrelmarkTreeIndex::TreeView1_NodeClick(int nodeIndex)
{
    bool result = false;
    vb::skip([&] { OpenNodeTopic(nodeIndex, result); });
    // A root or chapter click, or a missing window, stops here, so nothing is brought forward,
    // unlike a list hit.
    if (result || !currentFormIsOpen())
        return;
    vb::skip([] { Shared.CurrentForm->ZOrder(); });
    vb::skip([] { Shared.CurrentForm->Proc_1(); });
}
