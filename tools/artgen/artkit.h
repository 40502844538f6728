// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ARTKIT_H
#define ARTKIT_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <random>

class QPainter;

// Small drawing helpers shared by every family of pictures.
class ArtKit
{
public:
    enum class Face { Sans, SansBold, SerifBold, Mono, MonoBold };

    // Loads the DejaVu files themselves so the output never depends on fontconfig.
    static bool loadFonts(QString *error);
    // "font FILE SHA-256" for each of those files: the pictures are exact for these fonts only.
    static QStringList fontFingerprints();
    static QFont font(Face face, qreal pixelSize);
    // A number in [0, below). Only the engine's raw output is used, which the standard
    // fixes, so every platform draws the same pictures.
    static int roll(std::mt19937 &rng, int below) { return int(rng() % unsigned(below)); }

    static QImage canvas(const QSize &size);
    static void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom);
    static void nightSky(QPainter &p, const QRectF &r, unsigned seed, int stars);
    static void glow(QPainter &p, const QPointF &centre, qreal radius, QColor colour);
    static void sparkle(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour);
    static void pixelHills(QPainter &p, const QRectF &ridge, unsigned seed, const QColor &edge,
                           const QColor &body);

    static void groundShadow(QPainter &p, const QPointF &centre, qreal rx, qreal ry);
    // A stone disc with a gold rim for a hero to stand on.
    static void pedestal(QPainter &p, const QPointF &centre, qreal rx, qreal ry);
    static void dropShadow(QPainter &p, const QRectF &r, qreal radius, int spread);
    static void framedPanel(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom,
                            qreal radius = 12);
    static void woodFrame(QPainter &p, const QRectF &outer, int thickness);
    static void tab(QPainter &p, const QRectF &r, const QString &text);
    static void ribbon(QPainter &p, const QRectF &r, const QColor &base);
    static void glossyButton(QPainter &p, const QRectF &r, qreal radius, const QColor &top,
                             const QColor &bottom, const QColor &rim);

    // Big lettering: gradient fill, thick outline, hard shadow below; centred on centreX.
    static void titleText(QPainter &p, const QString &text, const QFont &font, qreal centreX,
                          qreal baseline, const QColor &top, const QColor &bottom,
                          const QColor &outline, qreal outlineWidth);
    static void heading(QPainter &p, const QString &text, qreal pixelSize, qreal centreX,
                        qreal baseline);
    static void shadowText(QPainter &p, const QRectF &r, int flags, const QString &text,
                           const QFont &font, const QColor &fill, const QColor &shadow,
                           const QPointF &offset = {0, 2});
    // Writing on a chalkboard: the text with a faint smear of chalk below and to the right.
    static void chalkText(QPainter &p, const QRectF &r, int flags, const QString &text,
                          const QFont &font, const QColor &colour);

    // One line of Pascal with keywords, strings and numbers coloured; returns the pen end.
    static qreal pascalLine(QPainter &p, const QPointF &baselineStart, const QString &line,
                            const QFont &font);
    static void codeChip(QPainter &p, const QPointF &centre, const QString &code, qreal angle,
                         qreal pixelSize = 17);
};

#endif
