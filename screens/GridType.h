// The tabs of the level grid: records not won yet, a tab without grid, and records won.
#pragma once

enum class GridType { PLAY = 0, CONTINUE = 1, FINISHED = 2 };

inline const char* GridTypeName(GridType type) {
    switch (type) {
        case GridType::PLAY:
            return "PLAY";
        case GridType::CONTINUE:
            return "CONTINUE";
        case GridType::FINISHED:
            return "FINISHED";
    }
    return "";
}
