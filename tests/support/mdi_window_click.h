#pragma once
// A click on the frame of one of the running program's document windows, as Qt activates it:
// the window area of the main window makes the child at `index` (in creation order) active.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstddef>

namespace quill_test {

// False when there is no window area or no window at index.
inline bool clickMdiWindow(size_t index)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* area = top->findChild<QMdiArea*>()) {
            const QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::CreationOrder);
            if (index >= static_cast<size_t>(subs.size()))
                return false;
            area->setActiveSubWindow(subs[static_cast<qsizetype>(index)]);
            return true;
        }
    return false;
}

}  // namespace quill_test
