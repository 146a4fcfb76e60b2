// Benchmark anchor (linked against Qt only, none of our libraries): the least
// a Qt MDI program of the tutor's shape does to start. A main window with an
// MDI area, a menu bar, a toolbar of seven buttons and one child holding a tree
// of 281 items, shown and painted once, then it quits. StartupBench runs it
// beside the tutor to give start-up time and memory a measure.
//
//   BareMdiWindow

#include "bench/QuitWhenPainted.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// 281 items: 25 chapters of 10 topics, and 6 more topics under the last one.
constexpr int treeItems = 281;
constexpr int topicsPerChapter = 10;

void fillTree(QTreeWidget& tree)
{
    QTreeWidgetItem* chapter = nullptr;
    for (int made = 0; made < treeItems; ++made) {
        if (made % (topicsPerChapter + 1) == 0 && made + 1 < treeItems) {
            chapter = new QTreeWidgetItem(&tree, { QStringLiteral("Chapter %1").arg(made) });
            continue;
        }
        new QTreeWidgetItem(chapter, { QStringLiteral("Topic %1").arg(made) });
    }
    tree.expandAll();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QMainWindow window;
    window.resize(1024, 740);
    for (const char* title : { "&File", "&Edit", "&View", "&Window", "&Help" }) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Tools"));
    const QStyle::StandardPixmap icons[] = { QStyle::SP_ArrowBack, QStyle::SP_ArrowForward, QStyle::SP_DialogSaveButton,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogHelpButton, QStyle::SP_DialogOpenButton,
        QStyle::SP_DialogCloseButton };
    for (QStyle::StandardPixmap icon : icons)
        toolbar->addAction(window.style()->standardIcon(icon), QStringLiteral("Button"));

    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    fillTree(*tree);
    QMdiSubWindow* child = area->addSubWindow(tree);
    child->setWindowTitle(QStringLiteral("Contents"));
    child->resize(300, 600);

    bench::QuitWhenPainted quitWhenPainted;
    window.show();
    return QApplication::exec();
}
