#include "support/pages_test.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "app/creation_fenetres.h"
#include "notation/notation_TP.h"
#include "notation/suivi_classe.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "support/dossier_test.h"
#include "support/globales_test.h"
#include "ui/grille_texte.h"
#include "support/repondeur_scripte.h"

void reinitialiser_globales()
{
    reinitialiser_globales_donnees();
    libelle_groupe_1 = QStringLiteral("1");
    libelle_groupe_2 = QStringLiteral("2");
    fiche_modifiee = false;
    edition_TP_ouverte = false;
    moyennes_par_semestre = true;
    couleurs_affichage = COULEURS_AFFICHAGE_DEPART;
    premier_passage = true;
    nombre_TP_liste = 0;
    epreuve_courante.clear();
    numero_epreuve = 0;
    eleve_selectionne.clear();
    epreuve_notation.clear();
    eleve_courant = -1;
    resultat_es = 0;
    noter_fichier_suivi_utilise(QString());
}

bool ecran_1024_sur_768(const QTemporaryDir& dossier)
{
    const QString config = dossier.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1024, "height": 768,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    return true;
}

void detruire_fenetres()
{
    // Windows only: a combo box's popup is a top-level widget its combo box owns.
    QList<QPointer<QWidget>> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            fenetres << w;
    for (const QPointer<QWidget>& w : fenetres)
        delete w.data();
}

QStringList menus_inaccessibles(QWidget* fenetre, const QList<QMenuBar*>& barres)
{
    QStringList fautes;
    for (QToolButton* b : fenetre->findChildren<QToolButton*>())
        if (b->objectName() == QStringLiteral("qt_menubar_ext_button") && b->isVisible())
            fautes << QStringLiteral("bouton de débordement visible");
    for (QMenuBar* barre : barres)
        for (QAction* a : barre->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QRect titre = barre->actionGeometry(a);
            const QPoint centre = barre->mapTo(fenetre, titre.center());
            if (!barre->isVisible() || !barre->rect().contains(titre) || !fenetre->rect().contains(centre)
                || fenetre->childAt(centre) != barre) {
                fautes << a->text() + QStringLiteral(" hors de vue");
                continue;
            }
            if (QMenu* m = a->menu()) {
                QTest::mouseClick(barre, Qt::LeftButton, {}, titre.center());
                if (!QTest::qWaitFor([m] { return m->isVisible(); }))
                    fautes << a->text() + QStringLiteral(" ne s'ouvre pas");
                m->close();
                if (!QTest::qWaitFor([m] { return !m->isVisible(); }))
                    fautes << a->text() + QStringLiteral(" ne se ferme pas");
            } else {
                QSignalSpy declenche(a, &QAction::triggered);
                QTest::mouseClick(barre, Qt::LeftButton, {}, titre.center());
                if (declenche.count() != 1)
                    fautes << a->text() + QStringLiteral(" ne répond pas");
            }
        }
    return fautes;
}

QStringList cellules_coupees(const GrilleTexte* grille)
{
    QStringList coupees;
    for (int r = 0; r < grille->nombre_lignes(); ++r)
        for (int c = 0; c < grille->nombre_colonnes(); ++c)
            if (!grille->texte_entier(c, r))
                coupees << QStringLiteral("(%1, %2) « %3 »").arg(c).arg(r).arg(grille->style_cellule(c, r).texte);
    return coupees;
}

void lignes_styles_competences(const QList<int>& nombres)
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("nb");
    for (const char* style : {"fusion", "windows"})
        for (int nb : nombres)
            QTest::addRow("%s, %d compétences", style, nb) << QString::fromLatin1(style) << nb;
}

StyleApplication::StyleApplication(const QString& nom) : avant_(QApplication::style()->name())
{
    QApplication::setStyle(QStyleFactory::create(nom));
}

StyleApplication::~StyleApplication()
{
    QApplication::setStyle(QStyleFactory::create(avant_));
}

std::unique_ptr<DossierTest> demarrer_programme()
{
    auto dossier = std::make_unique<DossierTest>();
    dossier->copier_template_livre();
    reinitialiser_globales();
    RepondeurScripte aucun_message;
    creer_fenetres();
    return dossier;
}
