// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "client_area.h"

#include "accessible_factory.h"

#include <QAccessibleWidget>

namespace toolkit {
namespace {

// Presents a ClientArea to assistive technology as a client whose children are its direct child
// widgets that are not hidden. The count, the lookup by index and the reverse lookup each build
// that list anew through shownControls(), so they agree with one another and follow controls as
// they are shown or hidden. Constructing a ClientArea installs the factory that makes this
// interface.
class ClientAreaAccessible : public QAccessibleWidget
{
public:
    explicit ClientAreaAccessible(QWidget *area)
        : QAccessibleWidget(area, QAccessible::Client)
    {
    }

    [[nodiscard]] int childCount() const override { return static_cast<int>(shownControls().size()); }

    [[nodiscard]] QAccessibleInterface *child(int index) const override
    {
        const QWidgetList controls = shownControls();
        return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls.at(index))
                                                     : nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A control that is hidden or not a direct child also gives -1, as indexOf() does not find
        // it.
        return child != nullptr ? static_cast<int>(shownControls().indexOf(child->object())) : -1;
    }

private:
    [[nodiscard]] QWidgetList shownControls() const
    {
        QWidgetList controls;
        for (QWidget *control : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isHidden())
                controls.append(control);
        }
        return controls;
    }
};

// Null for any other class leaves the object to Qt's remaining factories.
QAccessibleInterface *createAccessible(const QString & /*className*/, QObject *object)
{
    auto *area = qobject_cast<ClientArea *>(object);
    return area != nullptr ? new ClientAreaAccessible(area) : nullptr;
}

} // namespace

ClientArea::ClientArea(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleFactoryOnce<createAccessible>();
}

} // namespace toolkit
