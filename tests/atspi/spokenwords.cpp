// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what a screen reader is told of the windows and of their controls,
// as the window descriptions give it, one "KEY WORDS" a line:
//   index Học lập trình              a window's name
//   index.batdau Chiến Thôi!         a control's name
//   index.bai2.description Bài ...   what a menu entry adds to its name
// so that screenreader.py takes them from the program rather than from a
// copy. A label's name is what a label with its caption gives.
#include "tbai1.h"
#include "tbai2.h"
#include "tindex.h"
#include "tlabel.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <type_traits>
#include <variant>

namespace {

void print(const char *key, const QString &words)
{
    std::printf("%s %s\n", key, words.toUtf8().constData());
}

template<class Form>
void printWords(const char *window, const FormDescription<Form> &description)
{
    if (description.accessibleName)
        print(window, QString::fromUtf8(description.accessibleName));
    QWidget parent;
    for (const ControlRow<Form> &control : description.controls) {
        std::visit(
            [&](const auto &row) {
                const QByteArray key = QByteArray(window) + '.' + row.name;
                using Row = std::decay_t<decltype(row)>;
                if constexpr (std::is_same_v<Row, LabelRow<Form>>) {
                    TLabel label(&parent);
                    label.setCaption(QString::fromUtf8(row.caption));
                    print(key.constData(), label.accessibleName());
                    if (row.accessibleDescription)
                        print((key + ".description").constData(), QString::fromUtf8(row.accessibleDescription));
                } else if (row.accessibleName) {
                    print(key.constData(), QString::fromUtf8(row.accessibleName));
                }
            },
            control);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    printWords("index", Tindex::description);
    printWords("bai1", Tbai1::description);
    printWords("bai2", Tbai2::description);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
