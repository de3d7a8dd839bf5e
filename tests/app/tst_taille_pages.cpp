// Every page of the program, created as at start-up: each fits the smallest
// screen the program accepts (1024 × 768), with its frame and every button it
// shows on the screen, under the default style and under a style with thicker
// frames, from the smallest referential to the largest (80 competences, 40
// tasks); each grid opens on its first row and column and every row and column
// can be scrolled into view; each text field takes no more than its stored
// length.
#include <QtTest>

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <memory>

#include "app/creation_fenetres.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

namespace {

// Answers every dialog a page may show on opening with its negative answer.
class RepondeurNegatif : public dialogues::Repondeur {
public:
    dialogues::Reponse message(const dialogues::Demande& d) override
    {
        return d.genre == dialogues::Genre::OkAnnuler ? dialogues::Reponse::Annuler
                                                        : (d.genre <= dialogues::Genre::Erreur ? dialogues::Reponse::Ok
                                                                                                : dialogues::Reponse::Non);
    }
    QString chemin(const dialogues::Demande&) override { return QString(); }
    std::optional<QColor> couleur(const dialogues::Demande&) override { return std::nullopt; }
    std::optional<QFont> police(const dialogues::Demande&) override { return std::nullopt; }
    bool impression(const dialogues::Demande&, QPrinter&) override { return false; }
    int modal(const dialogues::Demande&, QDialog*) override { return QDialog::Rejected; }
};

// A referential of n competences in at most 10 groups and t tasks, four a group;
// long definitions, as a real referential has.
void ecrire_referentiel(const DossierTest& dossier, int n, int t)
{
    const int par_groupe = (n + 9) / 10;
    QStringList competences, completes;
    for (int i = 0; i < n; ++i) {
        const int g = i / par_groupe + 1, k = i % par_groupe + 1;
        if (k == 1)
            completes << QStringLiteral("C%1 Groupe de compétences numéro %1").arg(g);
        competences << QStringLiteral("C%1-%2 Compétence %1-%2 : préparer, réaliser et contrôler une opération "
                                      "sur une installation dans son contexte")
                           .arg(g)
                           .arg(k);
        completes << competences.constLast();
    }
    QStringList taches, activites, tableau;
    for (int j = 0; j < t; ++j) {
        const int g = j / 4 + 1, k = j % 4 + 1;
        if (k == 1)
            activites << QStringLiteral("A%1 Activité professionnelle numéro %1").arg(g);
        taches << QStringLiteral("A%1-%2 Tâche %1-%2 : rechercher et expliquer les informations relatives aux "
                                 "opérations")
                      .arg(g)
                      .arg(k);
        activites << taches.constLast();
    }
    for (int i = 0; i < n; ++i) {
        QString ligne(t, u'0');
        ligne[i % t] = u'1';
        tableau << ligne;
    }
    dossier.ecrire("Template/liste_competences.txt", lignes_template(competences));
    dossier.ecrire("Template/liste_complete_competences.txt", lignes_template(completes));
    dossier.ecrire("Template/liste_competences_simple.txt", lignes_template(competences));
    dossier.ecrire("Template/liste_activites.txt", lignes_template(taches));
    dossier.ecrire("Template/liste_complete_activites.txt", lignes_template(activites));
    dossier.ecrire("Template/tableau_croise.txt", lignes_template(tableau));
}

// The program's windows: top-level widgets without a parent (a combo box's popup
// has one).
QList<QWidget*> fenetres()
{
    QList<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            liste << w;
    return liste;
}

QString nom(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Faults of one scrolled area shown on a page: not at its start, or content that
// no scroll bar brings into view. `contenu` is the size of everything it shows.
void verifier_defilement(QAbstractScrollArea* zone, QSize contenu, const QString& nom_zone, QStringList& fautes)
{
    const QSize vue = zone->viewport()->size();
    if (zone->horizontalScrollBar()->value() != zone->horizontalScrollBar()->minimum()
        || zone->verticalScrollBar()->value() != zone->verticalScrollBar()->minimum())
        fautes << nom_zone + QStringLiteral(" ne s'ouvre pas au début");
    const struct {
        int contenu, vue;
        QScrollBar* barre;
        const char* sens;
    } axes[] = {{contenu.width(), vue.width(), zone->horizontalScrollBar(), "largeur"},
                {contenu.height(), vue.height(), zone->verticalScrollBar(), "hauteur"}};
    for (const auto& a : axes) {
        if (a.contenu <= a.vue)
            continue;
        if (!a.barre->isVisible() || a.barre->maximum() <= a.barre->minimum())
            fautes << QStringLiteral("%1 : %2 %3 sans barre de défilement (vue %4)")
                          .arg(nom_zone, QLatin1String(a.sens))
                          .arg(a.contenu)
                          .arg(a.vue);
    }
}

// The last cell of a grid comes into view when its scroll bars are at their end.
void verifier_derniere_cellule(GrilleTexte* grille, const QString& nom_grille, QStringList& fautes)
{
    const int c = grille->nombre_colonnes() - 1, r = grille->nombre_lignes() - 1;
    grille->horizontalScrollBar()->setValue(grille->horizontalScrollBar()->maximum());
    grille->verticalScrollBar()->setValue(grille->verticalScrollBar()->maximum());
    const QRect cellule = grille->rectangle_cellule(c, r);
    if (cellule.isEmpty() || !grille->viewport()->rect().contains(cellule))
        fautes << QStringLiteral("%1 : cellule (%2, %3) inaccessible").arg(nom_grille).arg(c).arg(r);
    grille->horizontalScrollBar()->setValue(0);
    grille->verticalScrollBar()->setValue(0);
}

// The content of the scrolled area that holds a widget of a page, if any: the
// widget is reached by scrolling it.
QWidget* contenu_defilant(QWidget* w, QWidget* page)
{
    for (QWidget* parent = w->parentWidget(); parent && parent != page; parent = parent->parentWidget())
        if (auto* zone = qobject_cast<QScrollArea*>(parent); zone && zone->widget())
            return zone->widget();
    return nullptr;
}

// Every fault of a shown window on the screen.
QStringList fautes_fenetre(QWidget* page, const QRect& ecran)
{
    QStringList fautes;
    const QString p = nom(page);
    const QRect cadre = page->frameGeometry();
    if (!ecran.contains(cadre))
        fautes << QStringLiteral("%1 : %2 × %3 en (%4, %5)")
                      .arg(p)
                      .arg(cadre.width())
                      .arg(cadre.height())
                      .arg(cadre.x())
                      .arg(cadre.y());
    // A button inside a scrolled area is reached by scrolling: it lies in that
    // area's content. Any other lies on the screen, in the window.
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(page) || b->window() != page)
            continue;
        if (QWidget* lieu = contenu_defilant(b, page)) {
            if (!lieu->rect().contains(QRect(b->mapTo(lieu, QPoint(0, 0)), b->size())))
                fautes << QStringLiteral("%1.%2 hors de sa zone").arg(p, b->objectName());
            continue;
        }
        const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!ecran.contains(r) || !page->geometry().contains(r))
            fautes << QStringLiteral("%1.%2 hors de l'écran").arg(p, b->objectName());
    }
    for (GrilleTexte* g : page->findChildren<GrilleTexte*>()) {
        if (!g->isVisibleTo(page))
            continue;
        const QString n = p + u'.' + g->objectName();
        if (QWidget* lieu = contenu_defilant(g, page)) {
            if (!lieu->rect().contains(QRect(g->mapTo(lieu, QPoint(0, 0)), g->size())))
                fautes << n + QStringLiteral(" hors de sa zone");
        } else if (!ecran.contains(QRect(g->mapToGlobal(QPoint(0, 0)), g->size()))) {
            fautes << n + QStringLiteral(" hors de l'écran");
        }
        const QSize tout = g->taille_totale();
        const int cadre_grille = 2 * g->frameWidth();
        verifier_defilement(g, tout - QSize(cadre_grille, cadre_grille), n, fautes);
        verifier_derniere_cellule(g, n, fautes);
    }
    for (QScrollArea* zone : page->findChildren<QScrollArea*>())
        if (zone->isVisibleTo(page) && zone->widget())
            verifier_defilement(zone, zone->widget()->size(), p + u'.' + zone->objectName(), fautes);
    return fautes;
}

}  // namespace

class TestTaillePages : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    RepondeurNegatif repondeur;
    QString style_depart;

    // The windows of the program, as created at start-up over this folder.
    void creer()
    {
        reinitialiser_globales();
        creer_fenetres();
    }

private slots:
    void initTestCase()
    {
        style_depart = QApplication::style()->name();
        dialogues::installer_repondeur(&repondeur);
    }

    void init()
    {
        dossier = std::make_unique<DossierTest>();
        dossier->copier_template_livre();
    }

    void cleanup()
    {
        detruire_fenetres();
        QApplication::setStyle(style_depart);
        dossier.reset();
    }

    void cleanupTestCase() { dialogues::installer_repondeur(nullptr); }

    void ecran_de_1024_sur_768()
    {
        QScreen* ecran = QGuiApplication::primaryScreen();
        QVERIFY(ecran);
        QCOMPARE(ecran->geometry().size(), QSize(1024, 768));
    }

    void chaque_page_tient_sur_l_ecran_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("competences");  // 0: the shipped referential
        QTest::addColumn<int>("taches");
        const struct {
            const char* nom;
            int competences, taches;
        } referentiels[] = {
            {"livré", 0, 0},
            {"3 compétences, 17 tâches", 3, 17},
            {"16 compétences, 17 tâches", 16, 17},
            {"31 compétences, 24 tâches", 31, 24},
            {"45 compétences, 40 tâches", 45, 40},
            {"80 compétences, 40 tâches", 80, 40},
        };
        for (const QString& style : {style_depart, QStringLiteral("windows")})
            for (const auto& r : referentiels)
                QTest::addRow("%s, %s", qPrintable(style), r.nom) << style << r.competences << r.taches;
    }
    void chaque_page_tient_sur_l_ecran()
    {
        QFETCH(QString, style);
        QFETCH(int, competences);
        QFETCH(int, taches);
        QVERIFY(QApplication::setStyle(style));
        if (competences > 0)
            ecrire_referentiel(*dossier, competences, taches);
        creer();
        if (competences > 0)
            QCOMPARE(nombre_competences, competences);

        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        const QList<QWidget*> pages = fenetres();
        QVERIFY(pages.size() > 10);
        QStringList fautes;
        const QString captures = qEnvironmentVariable("TESSAVEL_CAPTURES");
        for (QWidget* page : pages) {
            page->show();
            QCoreApplication::processEvents();
            if (!captures.isEmpty() && competences == 80)
                page->grab().save(QStringLiteral("%1/80_%2_%3.png").arg(captures, style, nom(page)));
            fautes << fautes_fenetre(page, ecran);
            page->hide();
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(",\n"))));
    }

    void longueur_des_champs_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<int>("longueur");
        QTest::newRow("nom de rotation") << "TForm23" << "Edit1" << 20;
        QTest::newRow("titre de TP") << "TForm18" << "Edit2" << 50;
        QTest::newRow("élève de seconde") << "TForm16" << "nom_eleve" << 50;
        QTest::newRow("élève de première") << "TForm16" << "Edit1" << 50;
        QTest::newRow("élève de terminale") << "TForm16" << "Edit2" << 50;
    }
    void longueur_des_champs()
    {
        // A longer text would be cut without a word when stored.
        QFETCH(QString, page);
        QFETCH(QString, champ);
        QFETCH(int, longueur);
        creer();
        QWidget* p = nullptr;
        for (QWidget* w : pages_enregistrees())
            if (w->objectName() == page)
                p = w;
        QVERIFY2(p, qPrintable(page));
        auto* edit = p->findChild<QLineEdit*>(champ);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, QString(longueur + 5, u'a'));
        QCOMPARE(edit->text().size(), longueur);
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestTaillePages)

#include "tst_taille_pages.moc"
