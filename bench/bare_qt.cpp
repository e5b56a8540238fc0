// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The floor for any Qt Widgets program: one window with one button at a fixed place, whose
// click closes the window and opens a new one, as Get started opens the first page. Built
// twice: as it is, with an empty second window (the toolkit's own floor), and with BARE_FAIR,
// whose windows draw what the program's start window and first page draw, in the same fonts,
// sizes and places: one-line labels in small type and one in large type, three pictures and
// the button; then a bold heading, a tick box with a statement of two lines, and a button.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

#ifdef BARE_FAIR
QFont PixelFont(const char *family, int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *AddLabel(QWidget *window, QRect place, const char *text, const QFont &font)
{
    auto *label = new QLabel(QString::fromLatin1(text), window);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

void AddPicture(QWidget *window, QRect place, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::red);
    auto *area = new QLabel(window);
    area->setPixmap(picture);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setGeometry(place);
}

void FillFirstWindow(QWidget *window)
{
    const QFont small = PixelFont("Liberation Sans", 11);
    window->setFont(small);
    AddPicture(window, QRect(40, 0, 33, 33), QSize(32, 32));
    AddPicture(window, QRect(240, 0, 33, 33), QSize(32, 32));
    AddLabel(window, QRect(80, 8, 152, 17), "Small type on one line.", small);
    AddLabel(window, QRect(68, 40, 169, 17), "A second line of text", small);
    AddLabel(window, QRect(37, 53, 241, 33), "Larger type here", PixelFont("DejaVu Sans", 21));
    AddLabel(window, QRect(140, 80, 33, 17), "word.", small);
    AddPicture(window, QRect(101, 96, 104, 33), QSize(106, 33));
    AddLabel(window, QRect(56, 136, 105, 17), "Version line 1.0", small);
    AddLabel(window, QRect(176, 136, 73, 17), "Mon 2026", small);
    AddLabel(window, QRect(128, 160, 57, 17), "HEADING", small);
    AddLabel(window, QRect(88, 176, 129, 17), "Line: name@example.org", small);
}
#endif

QWidget *SecondWindow()
{
    auto *window = new QWidget;
    window->setGeometry(34, 38, 459, 480);
#ifdef BARE_FAIR
    window->setFont(PixelFont("Liberation Sans", 11));
    auto *heading = AddLabel(window, QRect(48, 8, 361, 25), "A heading in bold type",
                             PixelFont("Liberation Sans", 16, true));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *box = new QCheckBox(window);
    box->setGeometry(8, 40, 17, 17);
    AddLabel(window, QRect(32, 40, 297, 33),
             "A statement of two lines beside its tick box, wrapped at the end of its first line.",
             PixelFont("Liberation Sans", 13));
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
#ifdef BARE_FAIR
    FillFirstWindow(first);
#endif
    auto *button = new QPushButton(QStringLiteral("Get started"), first);
    button->setGeometry(88, 208, 137, 33);
    button->setFocus();
    QObject::connect(button, &QPushButton::clicked, first, [first] {
        first->close();
        QWidget *second = SecondWindow();
        second->setAttribute(Qt::WA_DeleteOnClose);
        second->show();
    });
    first->show();
    return application.exec();
}
