// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The floor for any Qt Widgets program: one window with one button at a fixed place, whose
// click closes the window and opens a new one, as Get started opens the first page. Built
// twice: with an empty second window (the toolkit's own floor), and with BARE_PAGE, whose
// second window draws what the first page draws, in the same fonts at the same places: a bold
// heading, a tick box with a statement, and a button.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

#ifdef BARE_PAGE
QFont PixelFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
#endif

QWidget *SecondWindow()
{
    auto *window = new QWidget;
    window->setGeometry(34, 38, 459, 480);
#ifdef BARE_PAGE
    window->setFont(PixelFont(11));
    auto *heading = new QLabel(QStringLiteral("A heading in bold type"), window);
    heading->setFont(PixelFont(16, true));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heading->setGeometry(48, 8, 361, 25);
    auto *box = new QCheckBox(window);
    box->setGeometry(8, 40, 17, 17);
    auto *statement = new QLabel(
        QStringLiteral("A statement of two lines beside its tick box, wrapped at the end of its "
                       "first line."),
        window);
    statement->setFont(PixelFont(13));
    statement->setWordWrap(true);
    statement->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statement->setGeometry(32, 40, 297, 33);
    auto *next = new QPushButton(QStringLiteral("Next"), window);
    next->setGeometry(392, 448, 57, 25);
    box->setFocus();
#endif
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    auto *first = new QWidget;
    first->setAttribute(Qt::WA_DeleteOnClose);
    first->setGeometry(211, 208, 312, 249);
    auto *button = new QPushButton(QStringLiteral("Get started"), first);
    button->setGeometry(88, 208, 137, 33);
    QObject::connect(button, &QPushButton::clicked, first, [first] {
        first->close();
        QWidget *second = SecondWindow();
        second->setAttribute(Qt::WA_DeleteOnClose);
        second->show();
    });
    first->show();
    return application.exec();
}
