// SPDX-License-Identifier: GPL-3.0-or-later
// One hover swap of a picture control (TImage::LoadFromFile: read, decode,
// replace, and the control's repaint) against a plain QImage load of the
// same file, for each picture size the game uses. Run it in the game's
// assets folder; bench/run.sh turns the -csv output into ratios.
#include "gamefiles.h"
#include "timage.h"

#include <QImage>
#include <QTest>

class SwapBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void swap_data();
    void swap();
};

void SwapBench::swap_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("control");

    // The first picture of each size and format that the game reads.
    QList<std::pair<QSize, GameFile::Kind>> measured;
    for (const GameFile &file : GameFile::all()) {
        if (file.kind == GameFile::Kind::Profile || measured.contains(std::pair(file.size, file.kind)))
            continue;
        measured.append({file.size, file.kind});
        const char *picture = file.fileName();
        QTest::addRow("%s control", picture) << QString::fromLatin1(picture) << true;
        QTest::addRow("%s QImage", picture) << QString::fromLatin1(picture) << false;
    }
}

void SwapBench::swap()
{
    QFETCH(QString, picture);
    QFETCH(bool, control);

    const QString file = QStringLiteral("img/") + picture;
    const QImage expected(file);
    QVERIFY2(!expected.isNull(), qPrintable(file + QStringLiteral(" is missing: run in the assets folder")));

    if (!control) {
        QBENCHMARK {
            const QImage loaded(file);
            QVERIFY(!loaded.isNull());
        }
        return;
    }

    const std::string writtenPath = "img\\" + picture.toStdString();
    TImage image(nullptr);
    image.resize(expected.size());
    image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&image));
    QBENCHMARK {
        image.LoadFromFile(writtenPath);
        image.repaint();
    }
    QCOMPARE(image.Picture(), expected);
}

QTEST_MAIN(SwapBench)
#include "swapbench.moc"
