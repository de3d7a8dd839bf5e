#pragma once
// The fixed table pairing the competences of the BEP SEN with those of the
// BAC PRO SEN, shown and printed by the correspondence window and reused by the
// fixed exam pages.

#include <QList>
#include <QStringList>

inline constexpr int NB_LIGNES_CORRESPONDANCE = 22;

// 23 rows of 4 cells: row 0 the header row (empty over columns 0 and 2), rows 1
// to 22 the data: the BEP SEN code, its competence, the matching BAC PRO SEN
// code, its competence (empty in rows 3, 9 and 10).
const QList<QStringList>& table_correspondance();
