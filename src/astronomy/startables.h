#pragma once

// The two fixed star tables of Astronomy: temperature by spectral class, and how many
// stars are brighter than each magnitude. Each cell is a named label.

class QGroupBox;
class QWidget;

namespace norq {

QGroupBox* makeStarClassTable(QWidget* parent);
QGroupBox* makeMagnitudeTable(QWidget* parent);

} // namespace norq
