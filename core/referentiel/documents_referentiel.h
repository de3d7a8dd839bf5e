#pragma once
// The referential browsers' data: the documents of a node, relative to the
// program folder, and the competence lines an activity calls on.

#include <QList>
#include <QString>
#include <QStringList>

// The four documents of activity n, in loading order: description, means and
// resources, autonomy, expected results ("RAP/description_23.rtf" ...). None
// for 0 (a function node).
QStringList documents_activite(int n);

// The three documents of sub-competence n, in loading order: environment,
// resources, expected results ("Operationnalisation/C23_elements.rtf" ...).
// None for 0 (a competence node).
QStringList documents_competence(int n);

// The competence rows (1..31, in the order of intitules_competences_tableau)
// activity n calls on, in display order; none for any other number.
QList<int> lignes_activite(int n);

// The lines the activity browser shows for activity n: the labels of its rows.
QStringList competences_activite(int n);
