// The level grid as the gameplay manager sees it: the panel it refreshes whenever play returns to
// the grid. The level-selection screen, which sits above level play, implements it.
#pragma once

class ILevelGrid {
  public:
    virtual ~ILevelGrid() = default;
    virtual void Refresh() = 0;
};
