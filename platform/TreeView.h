#pragma once
// The tree view of the old controls: nodes added at the top level or as the
// last child of a node named by its key, each numbered by its position in the
// order of adding (from 1), and a NodeClick handler that gets that number.

#include <QHash>
#include <QTreeWidget>
#include <functional>
#include <vector>

namespace vb {

class TreeView : public QTreeWidget {
public:
    explicit TreeView(QWidget* parent = nullptr);

    // Removes every node.
    void Clear();
    // Adds a node: at the top level when relativeKey is empty, else as the last
    // child of the node with that key. An empty key gives a node without one.
    // Returns the node's index. An unknown relative or a repeated key is an
    // invalid-call error.
    int Add(const QString& relativeKey, const QString& key, const QString& caption);
    // Expands the node's ancestors so that the node is on show.
    void EnsureVisible(int index);

    int Count() const { return int(nodes_.size()); }
    QString Text(int index) const;
    QString Key(int index) const;
    // Index of the parent node, 0 for a top-level node.
    int Parent(int index) const;
    bool Expanded(int index) const;
    QTreeWidgetItem* node(int index) const;
    int indexOf(const QTreeWidgetItem* item) const;

    std::function<void(int index)> NodeClick;

protected:
    // Enter on the selected node does what a click on it does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void nodeChosen(const QTreeWidgetItem* item);
    std::vector<QTreeWidgetItem*> nodes_;
    QHash<QString, int> keys_;
};

} // namespace vb
