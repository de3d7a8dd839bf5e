/*
 * Shows the key competences of one TP in a modal read-only dialog: evaluated and non-evaluated
 * ones side by side, and the scale brought back to 20 beside them. afficher_proprietes_TP builds
 * the dialog on the stack, fills its three memos from a competences_cles through remplir and runs
 * it, so the dialog is destroyed when the call returns.
 */
#include "tp/propriete_TP.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/referentiel/template_fichiers.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"

namespace {

// Read-only and unwrapped, so each entry stays on one line and long ones scroll sideways.
QPlainTextEdit* memo_lecture(const QString& nom, QWidget* parent)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(nom);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

}  // namespace

Tpropriete_TP::Tpropriete_TP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("propriete_TP"));
    setWindowTitle(QStringLiteral("Propriétés du TP"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    peindre_fond_page(this);

    auto* groupe_competences = new QGroupBox(QStringLiteral(" Compétences  "), this);
    groupe_competences->setObjectName(QStringLiteral("GroupBox1"));
    memo_evaluees = memo_lecture(QStringLiteral("Memo1"), groupe_competences);
    memo_non_evaluees = memo_lecture(QStringLiteral("Memo2"), groupe_competences);
    auto* colonne_evaluees = new QVBoxLayout;
    colonne_evaluees->addWidget(new QLabel(QStringLiteral("Evaluées :"), groupe_competences));
    colonne_evaluees->addWidget(memo_evaluees);
    auto* colonne_non_evaluees = new QVBoxLayout;
    colonne_non_evaluees->addWidget(new QLabel(QStringLiteral("Non évaluées :"), groupe_competences));
    colonne_non_evaluees->addWidget(memo_non_evaluees);
    auto* disposition_competences = new QHBoxLayout(groupe_competences);
    disposition_competences->addLayout(colonne_evaluees);
    disposition_competences->addLayout(colonne_non_evaluees);

    auto* groupe_bareme = new QGroupBox(QStringLiteral(" Barème ramené à 20 "), this);
    groupe_bareme->setObjectName(QStringLiteral("GroupBox2"));
    memo_bareme = memo_lecture(QStringLiteral("Memo3"), groupe_bareme);
    auto* disposition_bareme = new QVBoxLayout(groupe_bareme);
    disposition_bareme->addWidget(memo_bareme);

    auto* disposition = new QHBoxLayout(this);
    // Stretch factors 2 and 1 give the competence box two thirds of the width and the scale box
    // one third.
    disposition->addWidget(groupe_competences, 2);
    disposition->addWidget(groupe_bareme, 1);
    resize(520, 300);
}

void Tpropriete_TP::remplir(const competences_cles& cles)
{
    // Each list is joined into one text by texte_des_lignes; remplir replaces the memos' whole
    // content at each call.
    memo_evaluees->setPlainText(texte_des_lignes(cles.evaluees));
    memo_non_evaluees->setPlainText(texte_des_lignes(cles.non_evaluees));
    memo_bareme->setPlainText(texte_des_lignes(cles.bareme_sur_20));
}

void afficher_proprietes_TP(const competences_cles& cles, QWidget* parent)
{
    Tpropriete_TP fenetre(parent);
    fenetre.remplir(cles);
    dialogues::executer(&fenetre);
}
