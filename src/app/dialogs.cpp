#include "dialogs.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

QString ProgramCaption()
{
    return QStringLiteral("Rondella - программа проведения турниров по швейцарской системе");
}

void TWidgetDialogs::ShowMessage(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? QStringLiteral("Rondella") : caption, text,
                    QMessageBox::Ok, FParent);
    box.exec();
}

TAnswer TWidgetDialogs::Ask(const QString& text, const QString& caption, TButtons buttons)
{
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == TButtons::OkCancel)
        standard = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == TButtons::YesNo)
        standard = QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(QMessageBox::Question, caption, text, standard, FParent);
    switch (box.exec()) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    case QMessageBox::Cancel: return TAnswer::Cancel;
    default: return TAnswer::Ok;
    }
}

bool TWidgetDialogs::OpenDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
