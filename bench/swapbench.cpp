// SPDX-License-Identifier: GPL-3.0-or-later
// One hover swap of a picture control (TImage::LoadFromFile: read, decode,
// replace, and the control's repaint) against a plain QImage load of the
// same file, for each picture size the game uses; for a bitmap also the
// game's own decoder, file read included, against the same QImage load.
// Run it in the game's assets folder; bench/run.sh turns the -csv output
// into ratios.
#include "bitmapdecoder.h"
#include "gamefiles.h"
#include "timage.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <cstdint>
#include <span>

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
    QTest::addColumn<QString>("how");

    // The first picture of each size and format that the game reads.
    QList<std::pair<QSize, GameFile::Kind>> measured;
    for (const GameFile &file : GameFile::all()) {
        if (file.kind == GameFile::Kind::Profile || measured.contains(std::pair(file.size, file.kind)))
            continue;
        measured.append({file.size, file.kind});
        const char *picture = file.fileName();
        for (const char *how : {"control", "QImage", "decoder"}) {
            if (file.kind != GameFile::Kind::Bitmap && how == std::string_view("decoder"))
                continue;
            QTest::addRow("%s %s", picture, how) << QString::fromLatin1(picture) << QString::fromLatin1(how);
        }
    }
}

void SwapBench::swap()
{
    QFETCH(QString, picture);
    QFETCH(QString, how);

    const QString file = QStringLiteral("img/") + picture;
    const QImage expected(file);
    QVERIFY2(!expected.isNull(), qPrintable(file + QStringLiteral(" is missing: run in the assets folder")));

    if (how == QLatin1String("QImage")) {
        QBENCHMARK {
            const QImage loaded(file);
            QVERIFY(!loaded.isNull());
        }
        return;
    }

    if (how == QLatin1String("decoder")) {
        constexpr std::int64_t maxPixels = 16 * 1024 * 1024;
        const auto readAndDecode = [&file] {
            QFile bitmap(file);
            if (!bitmap.open(QIODevice::ReadOnly))
                return DecodedBitmap();
            const QByteArray bytes = bitmap.readAll();
            return BitmapDecoder::decode(
                std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())),
                maxPixels);
        };
        DecodedBitmap decoded = readAndDecode();
        const QImage ours(reinterpret_cast<const uchar *>(decoded.pixels.data()), decoded.width, decoded.height,
                          QImage::Format_ARGB32);
        QCOMPARE(ours, expected.convertToFormat(QImage::Format_ARGB32));
        QBENCHMARK {
            decoded = readAndDecode();
            QVERIFY(!decoded.pixels.empty());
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
    QCOMPARE(image.picture(), expected);
}

QTEST_MAIN(SwapBench)
#include "swapbench.moc"
