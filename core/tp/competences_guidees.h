#pragma once
// The guided competence list of the TP editor: the competences that the cross
// table links to the activities of the TP, and the choice of one of them.

#include <QString>
#include <QStringList>

// Lines of the competence list (liste_competences.txt) crossed with at least one
// of the TP's activities. An activity is a whole line of the activity list
// (liste_activites.txt), found there by exact comparison; one that is missing
// crosses nothing. Competence k is crossed with activity j when character j of
// line k of the cross table exists and is not '0'. Only the first `nombre`
// competences are looked at. Repeated lines are removed and the result is
// sorted without regard to case.
QStringList liste_competences_guidee(const QStringList& activites_TP, const QStringList& competences,
                                     const QStringList& activites, const QStringList& tableau_croise, int nombre);

// The code number a chosen competence line gives its task (C2-3 gives 23).
// False for a line whose code has no digit (a group, not a competence).
bool numero_competence_choisie(const QString& ligne, int* numero);

QString message_competence_indefinie();
QString message_activite_indefinie();
