// SPDX-License-Identifier: GPL-3.0-or-later
#include "straightalpha.h"

#include <QTest>

// Checks the conversion from premultiplied to straight alpha, first on single channel values and
// then on whole images. Each _data function fills a table, and Qt Test runs the test of the same
// name once per row. The round trip test needs no table, as it walks through the whole range of
// valid pairs.
class TestStraightAlpha : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unpremultiply_data();
    void unpremultiply();
    void premultiplyingGivesTheDrawnPixelBack();
    void picture_data();
    void picture();
};

void TestStraightAlpha::unpremultiply_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("straight");

    // channel * 255 / alpha lands exactly on a half: the tie is rounded up.
    QTest::newRow("tie at alpha 170") << 1 << 170 << 2;   // 1.5
    QTest::newRow("tie at alpha 170, high") << 69 << 170 << 104;   // 103.5
    QTest::newRow("tie at alpha 102") << 1 << 102 << 3;   // 2.5
    QTest::newRow("tie at alpha 102, high") << 101 << 102 << 253;   // 252.5
    QTest::newRow("tie at alpha 2") << 1 << 2 << 128;   // 127.5
    QTest::newRow("exact") << 1 << 3 << 85;
    QTest::newRow("rounded down") << 1 << 7 << 36;   // 36.43
    QTest::newRow("rounded up") << 2 << 7 << 73;   // 72.86
    QTest::newRow("opaque") << 200 << 255 << 200;
    QTest::newRow("channel equals alpha") << 102 << 102 << 255;
    // Alpha 0 would mean dividing by zero, so the expected result is fixed at 0.
    QTest::newRow("transparent") << 0 << 0 << 0;
    // 9 * 255 / 4 is about 574, which does not fit a channel.
    QTest::newRow("channel above alpha is clamped") << 9 << 4 << 255;
}

void TestStraightAlpha::unpremultiply()
{
    QFETCH(int, channel);
    QFETCH(int, alpha);
    QFETCH(int, straight);
    QCOMPARE(StraightAlpha::unpremultiply(channel, alpha), straight);
}

// Every premultiplied value that QPainter can draw comes back exactly when the saved
// straight value is multiplied again, which is what a reader of the PNG does.
void TestStraightAlpha::premultiplyingGivesTheDrawnPixelBack()
{
    for (int alpha = 1; alpha <= 255; ++alpha) {
        // A premultiplied channel is never larger than its alpha, so the inner loop stops there.
        // Alpha 0 is left out because it keeps no colour to recover.
        for (int channel = 0; channel <= alpha; ++channel) {
            const int straight = StraightAlpha::unpremultiply(channel, alpha);
            // Red, green and blue get the same value, so checking red is enough. For channel 1 at
            // alpha 170, the saved value is 2, and 2 * 170 / 255 = 1.33 goes back to 1.
            const QRgb again = qPremultiply(qRgba(straight, straight, straight, alpha));
            if (qRed(again) != channel)
                QFAIL(qPrintable(QStringLiteral("alpha %1, channel %2: saved %3, read back as %4")
                                     .arg(alpha).arg(channel).arg(straight).arg(qRed(again))));
        }
    }
}

void TestStraightAlpha::picture_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QByteArray>("rgba");

    QImage premultiplied(2, 1, QImage::Format_ARGB32_Premultiplied);
    // setPixel stores these numbers as they are, already premultiplied. At alpha 170, 1, 69 and
    // 101 become 2, 104 and 152, which is 02 68 98 in hex.
    premultiplied.setPixel(0, 0, qRgba(1, 69, 101, 170));
    premultiplied.setPixel(1, 0, qRgba(0, 0, 0, 0));
    QTest::newRow("premultiplied, half-transparent and transparent")
        << premultiplied << QByteArray::fromHex("0268 98aa 0000 0000");

    QImage bytes(1, 1, QImage::Format_RGBA8888_Premultiplied);
    bytes.setPixel(0, 0, qRgba(1, 2, 101, 102));
    QTest::newRow("premultiplied in byte order") << bytes << QByteArray::fromHex("0305 fd66");

    QImage straight(1, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(200, 10, 30, 40));
    QTest::newRow("already straight") << straight << QByteArray::fromHex("c80a 1e28");

    QImage opaque(1, 1, QImage::Format_RGB32);
    opaque.setPixel(0, 0, qRgb(12, 34, 56));
    QTest::newRow("opaque gains alpha 255") << opaque << QByteArray::fromHex("0c22 38ff");
}

void TestStraightAlpha::picture()
{
    QFETCH(QImage, image);
    QFETCH(QByteArray, rgba);

    const QImage out = StraightAlpha::toRgba8888(image);
    QCOMPARE(out.format(), QImage::Format_RGBA8888);
    QCOMPARE(out.size(), image.size());
    QByteArray saved;
    for (int y = 0; y < out.height(); ++y)
        saved.append(reinterpret_cast<const char *>(out.constScanLine(y)), out.width() * 4);
    // Hex text makes a mismatch readable byte by byte.
    QCOMPARE(saved.toHex(' '), rgba.toHex(' '));
}

// Image conversion needs no application object.
QTEST_APPLESS_MAIN(TestStraightAlpha)
#include "tst_straightalpha.moc"
