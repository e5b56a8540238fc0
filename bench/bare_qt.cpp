// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The floor for any Qt Widgets program: one window with one button at a fixed place, whose
// click closes the window and opens a new, empty one, as Get started opens the first page.

#include <QApplication>
#include <QPushButton>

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
        auto *second = new QWidget;
        second->setAttribute(Qt::WA_DeleteOnClose);
        second->setGeometry(34, 38, 459, 480);
        second->show();
    });
    first->show();
    return application.exec();
}
