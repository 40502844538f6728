// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitdialog.h"

#include "assetchecker.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The preview fits beside the dialog's texts on a small laptop screen.
constexpr QSize largestPreview{720, 420};

QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    // With the one-pixel pen an outline of width 15 covers the pixels 0 to 15, the full edge of
    // the icon; 16 would fall outside. The painter is a temporary, so it has finished before the
    // pixmap is used.
    QPainter(&pixmap).drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace

// Builds the choices and the preview, then lets refit() work out the first result. From then on,
// each change of mode or colour goes through refit(), which keeps the result and the preview in
// step.
FitDialog::FitDialog(const GameFile &file, const QImage &picture, const QString &pictureName, QWidget *parent)
    : QDialog(parent)
    , file(file)
    , picture(picture)
{
    setWindowTitle(tr("Replace %1").arg(QString::fromLatin1(file.path)));
    auto *layout = new QVBoxLayout(this);

    auto *about = new QLabel(tr("%1 is %2 × %3 pixels. The game shows %4 (%5) at %6 × %7 pixels.")
                                 .arg(QDir::toNativeSeparators(pictureName))
                                 .arg(picture.width())
                                 .arg(picture.height())
                                 .arg(QString::fromLatin1(file.path),
                                      QCoreApplication::translate("GameFile", file.role))
                                 .arg(file.size.width())
                                 .arg(file.size.height()));
    about->setWordWrap(true);
    layout->addWidget(about);

    fill = new QRadioButton(tr("&Fill the frame, centred; what lies outside is cut off"));
    inside = new QRadioButton(tr("Show the &whole picture, centred on a background colour"));
    // Set before the signal is connected: refit() uses the preview and scale labels, which do not
    // exist yet at this point.
    fill->setChecked(true);
    backgroundButton = new QPushButton(tr("&Background colour…"));
    backgroundButton->setIcon(swatch(background));
    layout->addWidget(fill);
    layout->addWidget(inside);
    layout->addWidget(backgroundButton, 0, Qt::AlignLeft);

    preview = new QLabel;
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumSize(file.size.boundedTo(largestPreview));
    layout->addWidget(preview, 1);
    scale = new QLabel;
    layout->addWidget(scale);

    auto *buttons = new QDialogButtonBox;
    buttons->addButton(tr("&Save the picture"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    // The dialog takes the size its texts need where they wrap, which a
    // window's layout otherwise leaves out.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Radio buttons of one parent exclude each other, so choosing either one toggles fill.
    // Connecting both would fit the picture twice for each switch.
    connect(fill, &QRadioButton::toggled, this, &FitDialog::refit);
    connect(backgroundButton, &QPushButton::clicked, this, &FitDialog::chooseBackground);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    refit();
}

void FitDialog::refit()
{
    result = PictureFit::fit(picture, file.size,
                             fill->isChecked() ? PictureFit::Mode::Fill : PictureFit::Mode::Inside, background);
    // The size is limited first and then made to keep its shape. A file of 640 × 480 is limited to
    // 640 × 420 and shown at 560 × 420; one that fits within the limit is shown unscaled.
    const QSize shown = file.size.scaled(file.size.boundedTo(largestPreview), Qt::KeepAspectRatio);
    // Only the copy for the label is shrunk; result stays as fit() made it.
    preview->setPixmap(QPixmap::fromImage(
        shown == file.size ? result : result.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    preview->setAccessibleName(tr("Preview of %1 as the game will show it").arg(QString::fromLatin1(file.path)));
    // Adding 0.5 rounds to the nearest whole number: 560 of 640 is 87.5, which gives 88.
    const int percent = int(100.0 * shown.width() / file.size.width() + 0.5);
    scale->setText(percent == 100 ? tr("Shown at its real size.")
                                  : tr("Shown smaller here, at %1 % of its real size.").arg(percent));
}

void FitDialog::chooseBackground()
{
    const QColor chosen = QColorDialog::getColor(background, this, tr("Background colour"));
    // Cancelling the colour dialog returns an invalid colour; the old colour and mode then stay.
    if (!chosen.isValid())
        return;
    background = chosen;
    backgroundButton->setIcon(swatch(background));
    inside->setChecked(true);
    // Needed when the whole picture was already being shown: setChecked() then changes nothing and
    // sends no signal, so the new colour would not appear.
    refit();
}
