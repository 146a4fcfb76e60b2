#pragma once
// Where a topic stands in the contents, for tests that open it as a student
// does.

#include "shell/ContentsTree.h"

#include <cstddef>
#include <string>
#include <vector>

// The contents chapter that opens a window (1 the first; 0: none).
inline int chapterOf(const char* window)
{
    int chapter = 0;
    for (const ContentsChapter& row : contentsChapters()) {
        ++chapter;
        if (std::string(row.window) == window)
            return chapter;
    }
    return 0;
}

// The tree index of a chapter's topic entry (0 when the chapter has no such entry).
inline int contentsNode(int chapter, int subTopic)
{
    const std::vector<ContentsNode>& nodes = contentsNodes();
    for (size_t position = 0; position < nodes.size(); ++position)
        if (nodes[position].chapter == chapter && nodes[position].subTopic == subTopic)
            return int(position) + 1;
    return 0;
}
