#pragma once
// A contents entry opened as a student opens it: a mouse click on its row.

#include "platform/TreeView.h"
#include "shell/BrelmarkTreeIndex.h"

#include <QTest>
#include <gtest/gtest.h>

// Shows the tree node `index` (1 the first), scrolled into view, and clicks
// the middle of its row.
inline void clickContentsNode(int index)
{
    vb::TreeView& tree = BrelmarkTreeIndex::instance().TreeView1();
    tree.EnsureVisible(index);
    QTreeWidgetItem* item = tree.node(index);
    ASSERT_NE(item, nullptr) << "node " << index;
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}
