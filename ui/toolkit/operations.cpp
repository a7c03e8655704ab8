#include "operations.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>

namespace toolkit {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString getText(const QLineEdit *box)
{
    return box->text();
}

void setText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    // QLineEdit puts the cursor at the end and scrolls there; a written box
    // reads from its start, so that "-0.142857…" never shows as "142857…".
    box->setCursorPosition(0);
}

void pressButton(QAbstractButton *button)
{
    button->click();
}

void closeWindow(QWidget *window)
{
    window->close();
}

void showMessage(QWidget *parent, const QString &prompt, const QString &title, geometry::MessageIcon icon)
{
    const auto boxIcon = icon == geometry::MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(boxIcon, title, prompt, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace toolkit
