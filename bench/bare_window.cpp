// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for start-up time: a plain Qt window with as many widgets as
// the main window (seven labels, four edits, three buttons, a group box with
// two radio buttons, a picture, a menu bar with three menus of two items),
// and nothing else. Ended after its first frame by first_frame_quit.cpp.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    for (const char* menu : {"Tool", "Sprache (Language)", "Hilfe (Help)"}) {
        QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
        m->addAction(QStringLiteral("Deutsch"));
        m->addAction(QStringLiteral("English"));
    }
    auto* client = new QWidget;
    for (int i = 0; i < 7; ++i) {
        (new QLabel(QStringLiteral("Label %1").arg(i), client))->move(10, 20 * i);
    }
    for (int i = 0; i < 4; ++i) {
        (new QLineEdit(client))->setGeometry(224, 48 + 32 * i, 121, 21);
    }
    for (int i = 0; i < 3; ++i) {
        (new QPushButton(QStringLiteral("Button"), client))->setGeometry(40 + 140 * i, 232, 121, 25);
    }
    auto* group = new QGroupBox(QStringLiteral("Group"), client);
    group->setGeometry(352, 104, 105, 65);
    (new QRadioButton(QStringLiteral("Ja"), group))->move(8, 16);
    (new QRadioButton(QStringLiteral("Nein"), group))->move(8, 40);
    auto* picture = new QLabel(client);
    picture->setGeometry(144, 272, 201, 73);
    QImage image(200, 58, QImage::Format_RGB888);
    image.fill(Qt::darkGray);
    picture->setPixmap(QPixmap::fromImage(image));
    window.setCentralWidget(client);
    window.resize(475, 379);
    window.show();
    return QApplication::exec();
}
