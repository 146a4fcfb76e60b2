#pragma once
// The contents of the tutor as data: three areas, their chapters in tree order
// (each with the topic window that shows it and that window's slot) and the
// topics of every chapter. A node's position in the order of adding, plus 1,
// is the topic index the contents window, its search texts and the stepping
// rely on, so the order here is part of the program's contract.

#include <QString>
#include <vector>

namespace vb {
class TreeView;
}

enum class ContentsArea { Accounting, Mathematics, Computing };

struct ContentsChapter {
    ContentsArea area;
    const char* key; // the chapter node's key
    const char* caption; // the chapter node's caption
    const char* window; // the topic window that shows the chapter
    int topicSlot; // that window's slot in SubTopic and ToolbarMask
    std::vector<const char*> topics; // captions in order; sub-topic = place from 0
};

constexpr int ChapterCount = 36;
// The chapters in the order they are added to the tree.
const std::vector<ContentsChapter>& contentsChapters();
QString contentsAreaName(ContentsArea area);

// One row per node of the built tree, position 1 first.
struct ContentsNode {
    QString caption;
    QString key; // roots and chapters only
    int parent = 0; // position of the parent node, 0 for a root
    int chapter = 0; // 1..36 for a chapter node or topic, 0 for a root
    int subTopic = -1; // topics only
};
const std::vector<ContentsNode>& contentsNodes();
// Topic index of a node: its position + 1.
constexpr int topicIndexOfPosition(int position)
{
    return position + 1;
}
// Caption of the node with this topic index; empty outside 2..282.
QString contentsCaption(int topicIndex);

// Builders of the tree view; the contents window calls BuildContentsTree on load.
void BuildContentsTree(vb::TreeView& tree);
void AddAccountingChapters(vb::TreeView& tree);
void AddMathematicsChapters(vb::TreeView& tree);
void AddComputingChapters(vb::TreeView& tree);
