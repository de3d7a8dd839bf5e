// Names from the record, a template file or a field are shown as typed on every
// page: a label never reads "<b>" in a student's name as markup, and a menu item
// never reads the "&" of an exam's name as a shortcut.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>

#include "app/creation_fenetres.h"
#include "core/notation/calcul_notes_classe.h"
#include "core/tp/calcul_planning.h"
#include "core/variables.h"
#include "fiche/fiche.h"
#include "notation/fiche_eleve.h"
#include "notation/notation_TP.h"
#include "notation/notes_classe.h"
#include "notation/resultats_epreuve.h"
#include "notation/suivi_classe.h"
#include "principal/Ecran_principal.h"
#include "referentiel/configuration.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/planning_rotation.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

using namespace fixture_notation;

namespace {

// Names a teacher may type, or a file may hold: tags, an ampersand, an entity.
const QStringList NOMS = {QStringLiteral("MARTIN <b>Léa"), QStringLiteral("<i>Rot</i>"), QStringLiteral("A & B"),
                          QStringLiteral("x &amp; y")};

QByteArray cp1252(const QString& t)
{
    QStringEncoder e("windows-1252");
    return e.encode(t);
}

// The text a menu item or a button shows: "&&" is one "&", a lone "&" marks
// the shortcut's letter and is not shown.
QString texte_montre(const QString& t)
{
    QString vu;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == u'&' && i + 1 < t.size())
            ++i;
        vu += t[i];
    }
    return vu;
}

// Labels of a window that would read their text as markup.
QStringList libelles_interpretes(const QWidget* page)
{
    QStringList fautes;
    for (const QLabel* l : page->findChildren<QLabel*>())
        if (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(l->text()))
            fautes << QStringLiteral("%1.%2 « %3 »").arg(page->objectName(), l->objectName(), l->text());
    return fautes;
}

// Buttons, frames and menu items of a window whose text holds one of the names
// with its "&" read as a shortcut.
QStringList raccourcis_pris(const QWidget* page)
{
    QStringList textes;
    for (const QAbstractButton* b : page->findChildren<QAbstractButton*>())
        textes << b->text();
    for (const QGroupBox* g : page->findChildren<QGroupBox*>())
        textes << g->title();
    for (const QAction* a : page->findChildren<QAction*>())
        textes << a->text();
    QStringList fautes;
    for (const QString& t : textes)
        for (const QString& nom : NOMS)
            if (nom.contains(u'&') && t.contains(nom))
                fautes << QStringLiteral("%1 « %2 »").arg(page->objectName(), t);
    return fautes;
}

// Answers every dialog a page may show on opening with its negative answer.
class RepondeurMuet : public dialogues::Repondeur {
public:
    dialogues::Reponse message(const dialogues::Demande& d) override
    {
        if (d.genre == dialogues::Genre::OkAnnuler)
            return dialogues::Reponse::Annuler;
        return d.genre == dialogues::Genre::Question || d.genre == dialogues::Genre::AvertissementQuestion
            ? dialogues::Reponse::Non
            : dialogues::Reponse::Ok;
    }
    QString chemin(const dialogues::Demande&) override { return QString(); }
    std::optional<QColor> couleur(const dialogues::Demande&) override { return std::nullopt; }
    std::optional<QFont> police(const dialogues::Demande&) override { return std::nullopt; }
    bool impression(const dialogues::Demande&, QPrinter&) override { return false; }
    int modal(const dialogues::Demande&, QDialog*) override { return QDialog::Rejected; }
};

// The grading record of the fixture, with `nom` for the second student, the
// rotation and the first TP.
void remplir(const QString& nom)
{
    preparer();
    suivi.eleves[CLASSE][2].nom = nom;
    rotation& r = suivi.rotations[SEMESTRE][GROUPE][ROTATION];
    r.binomes[1][2] = nom;
    r.nom = nom;
    suivi.TP_semestre[SEMESTRE][1].titre = nom;
    r.seances[1].titre_TP = nom;
}

}  // namespace

class TestTexteBrut : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm75> planning;

    // The label that shows a name, and the text it must show.
    struct Vu {
        QLabel* libelle = nullptr;
        QString attendu;
    };
    using Montrer = Vu (TestTexteBrut::*)(const QString& nom);
    struct Cas {
        const char* page;
        Montrer montrer;
    };
    static const Cas CAS[];

    template <typename T>
    static T* composant(QWidget* page, const char* nom)
    {
        T* w = page ? page->findChild<T*>(QString::fromLatin1(nom)) : nullptr;
        if (!w)
            qFatal("composant introuvable : %s", nom);
        return w;
    }
    static void cliquer_liste(QListWidget* l, const QString& texte)
    {
        const QList<QListWidgetItem*> items = l->findItems(texte, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(texte));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.first()).center());
    }

    // The class follow-up opens the sheet of the student it names.
    Vu fiche_eleve(const QString& nom)
    {
        remplir(nom);
        eleve_selectionne = nom;
        afficher_seul(Form31);
        return {composant<QLabel>(Form31, "Label2"), nom};
    }
    // The grading page opens an exam's results for the chosen student.
    Vu resultats_epreuve(const QString& nom)
    {
        remplir(nom);
        RepondeurScripte r;
        r.modal([](QDialog*) { return QDialog::Rejected; });
        Form64->montrer(nom, nom, {});
        return {composant<QLabel>(Form64, "Label1"), nom};
    }
    // The rotation editor's planning, headed by the rotation's name.
    Vu planning_rotation(const QString& nom)
    {
        remplir(nom);
        semestre_rotation = SEMESTRE;
        rotation_editee = ROTATION;
        nombre_binomes = 2;
        planning->preparer(GROUPE);
        return {composant<QLabel>(planning.get(), "Label1"), nom};
    }
    // The grading page, a student and a TP chosen: the TP's title above the grid.
    Vu notation_titre_TP(const QString& nom)
    {
        remplir(nom);
        afficher_seul(Form27);
        cliquer_liste(composant<QListWidget>(Form27, "ListBox1"), nom);
        cliquer_liste(composant<QListWidget>(Form27, "ListBox2"), nom);
        return {composant<QLabel>(Form27, "titre_TP"), nom};
    }
    // The grading page on an exam TP: the exam's name.
    Vu notation_epreuve(const QString& nom)
    {
        remplir(nom);
        enregistrement_TP& tp = suivi.TP_semestre[SEMESTRE][1];
        tp.pour_epreuve = 1;
        tp.epreuve = nom;
        RepondeurScripte r;
        if (nom.contains(u'/'))
            r.ok();  // no exam file can bear that name: said once
        afficher_seul(Form27);
        cliquer_liste(composant<QListWidget>(Form27, "ListBox2"), nom);
        return {composant<QLabel>(Form27, "Label2"),
                (QStringLiteral("Evaluation certificative : ") + tp.epreuve.texte()).left(37)};
    }
    // The class marks, headed by the tracking file's name.
    Vu notes_classe(const QString& nom)
    {
        remplir(nom);
        nom_fichier_affiche = QStringLiteral(" - ") + nom + QStringLiteral(".EVA");
        afficher_seul(Form33);
        QLabel* l = composant<QLabel>(Form33, "Label1");
        return {l, libelle_notes_classe(classe_courante, semestre_courant, moyennes_par_semestre, nom_fichier_affiche)};
    }
    // The main window's title, read from the template.
    Vu titre_principal(const QString& nom)
    {
        remplir(nom);
        titre_application = nom;
        afficher_seul(Form1);
        return {composant<QLabel>(Form1, "Label1"), nom};
    }
    // The title editor's preview of what the teacher types.
    Vu apercu_titre(const QString& nom)
    {
        auto* champ = composant<QPlainTextEdit>(Form55, "Memo1");
        champ->clear();
        taper(champ, nom);
        return {composant<QLabel>(Form55, "Label1"), QStringLiteral("Bac Pro ") + nom};
    }
    // The work sheet's activity type, added by the teacher through "Ajouter".
    Vu type_activite(const QString& nom)
    {
        afficher_seul(Form7);
        auto* types = composant<QComboBox>(Form7, "ComboBox2");
        const int ajouter = types->findText(QStringLiteral("Ajouter"));
        RepondeurScripte r;
        r.jouer([&] {
            auto* page = page_nommee(noms_pages::TForm11);
            auto* champ = composant<QLineEdit>(page, "Edit1");
            champ->clear();
            taper(champ, nom);
            QTest::mouseClick(composant<QPushButton>(page, "Button1"), Qt::LeftButton);
        });
        r.oui();
        types->setCurrentIndex(ajouter);
        emit types->activated(ajouter);
        return {composant<QLabel>(Form7, "Label1"), nom};
    }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        dossier->copier_template_livre();
        // The template's title and exam list hold markup and ampersands.
        dossier->ecrire("Template/titre.txt", cp1252(QStringLiteral("<i>Électricité</i> & co\r\n")));
        dossier->ecrire("Template/liste_epreuves.txt", cp1252(QStringLiteral("A & B\r\nx &amp; y\r\nE31\r\nE32\r\n")));
        reinitialiser_globales();
        RepondeurMuet muet;
        dialogues::installer_repondeur(&muet);
        creer_fenetres();
        dialogues::installer_repondeur(nullptr);
        planning = std::make_unique<TForm75>();
    }
    void cleanupTestCase()
    {
        planning.reset();
        detruire_fenetres();
        dossier.reset();
    }

    void nom_montre_tel_quel_data()
    {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QString>("nom");
        for (int c = 0; CAS[c].page; ++c)
            for (const QString& nom : NOMS)
                QTest::addRow("%s, %s", CAS[c].page, qPrintable(nom)) << c << nom;
    }
    void nom_montre_tel_quel()
    {
        QFETCH(int, cas);
        QFETCH(QString, nom);
        RepondeurScripte aucun_message;  // a dialog nobody expects fails the case
        const Vu vu = (this->*CAS[cas].montrer)(nom);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(vu.libelle->text(), vu.attendu);
        QCOMPARE(vu.libelle->textFormat(), Qt::PlainText);
    }

    void menu_des_epreuves_montre_l_esperluette()
    {
        // Exams named "A & B" and "x &amp; y": the menu shows the names, and
        // neither gives the item a shortcut.
        for (int k = 1; k <= 2; ++k) {
            const QAction* a = Form1->action(QStringLiteral("CCF%1").arg(k));
            QVERIFY(a);
            QCOMPARE(texte_montre(a->text()), NOMS.at(k + 1));
            QVERIFY2(QKeySequence::mnemonic(a->text()).isEmpty(), qPrintable(a->text()));
        }
    }

    void aucune_page_ne_lit_un_nom_comme_balise()
    {
        // Every page opened on a record, a template and a file whose names hold
        // tags and ampersands.
        preparer();
        const QString noms_eleves[] = {NOMS[3], NOMS[0], NOMS[2]};
        rotation& r = suivi.rotations[SEMESTRE][GROUPE][ROTATION];
        for (int i = 1; i <= 3; ++i)
            suivi.eleves[CLASSE][i].nom = noms_eleves[i - 1];
        r.binomes[1][1] = NOMS[3];
        r.binomes[1][2] = NOMS[0];
        r.binomes[2][1] = NOMS[2];
        r.nom = NOMS[1];
        suivi.TP_semestre[SEMESTRE][1].titre = NOMS[1];
        r.seances[1].titre_TP = NOMS[1];
        eleve_selectionne = NOMS[0];
        nom_fichier_affiche = QStringLiteral(" - <b>Classe</b>.EVA");
        titre_application = QStringLiteral("<i>Électricité</i> & co");

        RepondeurMuet muet;
        dialogues::installer_repondeur(&muet);
        QList<QWidget*> pages = pages_enregistrees();
        if (!pages.contains(Form1))
            pages.prepend(Form1);
        QStringList fautes;
        for (QWidget* page : pages) {
            page->show();
            QCoreApplication::processEvents();
            fautes << libelles_interpretes(page) << raccourcis_pris(page);
            page->hide();
        }
        dialogues::installer_repondeur(nullptr);
        fautes.removeDuplicates();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(", "))));
    }
};

const TestTexteBrut::Cas TestTexteBrut::CAS[] = {
    {"fiche de l'élève", &TestTexteBrut::fiche_eleve},
    {"résultats d'épreuve", &TestTexteBrut::resultats_epreuve},
    {"planning de rotation", &TestTexteBrut::planning_rotation},
    {"notation, titre du TP", &TestTexteBrut::notation_titre_TP},
    {"notation, épreuve", &TestTexteBrut::notation_epreuve},
    {"notes de la classe", &TestTexteBrut::notes_classe},
    {"titre du programme", &TestTexteBrut::titre_principal},
    {"aperçu du titre", &TestTexteBrut::apercu_titre},
    {"fiche, type d'activité", &TestTexteBrut::type_activite},
    {nullptr, nullptr},
};

TESSAVEL_MAIN_ECRAN_1024(TestTexteBrut)

#include "tst_texte_brut.moc"
