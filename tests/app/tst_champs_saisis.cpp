// The one-line fields whose text the program stores (a student's name, an
// exam's abbreviation, a TP's title, a rotation's name) check the text itself
// as it changes: text an input method commits (a dead key, a compose sequence)
// keeps to Windows-1252 and to the stored length, as a key press does. And
// every guarded field of the program, one line or several: what a paste of
// several lines leaves, undo and redo with the keys, and undo that never
// carries one record's text into the next, whichever way a page shows it.
#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "core/cp1252.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/garde_saisie.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

namespace {

struct Champ {
    QLatin1String page;
    const char* nom;
    int longueur;     // what its stored field holds
    bool majuscules;  // the field upper-cases what it receives
};

const Champ CHAMPS[] = {
    {noms_pages::TForm16, "nom_eleve", 50, false},  // a student of seconde
    {noms_pages::TForm16, "Edit1", 50, false},      // première
    {noms_pages::TForm16, "Edit2", 50, false},      // terminale
    {noms_pages::TForm62, "Edit1", 10, true},       // an exam's abbreviation
    {noms_pages::TForm18, "Edit2", 50, false},      // a TP's title
    {noms_pages::TForm23, "Edit1", 20, false},      // a rotation's name
};

QString montre(const Champ& c, const QString& t) { return c.majuscules ? t.toUpper() : t; }

QString texte_de(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return texte_memo(qobject_cast<const QPlainTextEdit*>(w));
}

}  // namespace

class TestChampsSaisis : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;

private slots:
    void initTestCase()
    {
        dossier = demarrer_programme();
    }
    void cleanupTestCase()
    {
        detruire_fenetres();
        dossier.reset();
    }

    void methode_d_entree_data()
    {
        QTest::addColumn<int>("champ");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("ajoute");   // what the field keeps after "12"
        QTest::addColumn<QString>("refuse");   // the character the warning names
        for (int i = 0; i < int(std::size(CHAMPS)); ++i) {
            const Champ& c = CHAMPS[i];
            const QString nom = QStringLiteral("%1 %2").arg(c.page, QLatin1String(c.nom));
            QTest::addRow("%s, hors Windows-1252", qPrintable(nom))
                << i << "ŝĉ∑" << "" << montre(c, QStringLiteral("ŝ"));
            QTest::addRow("%s, au-delà de la longueur", qPrintable(nom))
                << i << QString(c.longueur + 5, u'7') << QString(c.longueur - 2, u'7') << "";
            QTest::addRow("%s, accent", qPrintable(nom)) << i << "ê" << montre(c, QStringLiteral("ê")) << "";
        }
    }
    void methode_d_entree()
    {
        QFETCH(int, champ);
        QFETCH(QString, saisi);
        QFETCH(QString, ajoute);
        QFETCH(QString, refuse);
        const Champ& c = CHAMPS[champ];
        QWidget* page = page_nommee(c.page);
        QVERIFY(page);
        auto* e = page->findChild<QLineEdit*>(QLatin1String(c.nom));
        QVERIFY(e);
        e->setText(QStringLiteral("12"));
        e->setCursorPosition(2);
        RepondeurScripte r;
        if (!refuse.isEmpty())
            r.ok();
        saisir_par_methode(e, saisi);
        QCOMPARE(e->text(), QStringLiteral("12") + ajoute);
        QCOMPARE(r.textes(), refuse.isEmpty() ? QStringList() : QStringList{message_caractere_refuse(refuse)});
        QCOMPARE(r.genres(), QList<dialogues::Genre>(refuse.isEmpty() ? 0 : 1, dialogues::Genre::Avertissement));
    }

    // The fields the program stores, each under its guard.
    void champs_sous_garde()
    {
        const QStringList attendus = {
            "TForm7 repere",         "TForm7 centre_interet", "TForm7 systeme",  "TForm7 lieu",
            "TForm7 temps_prevu",    "TForm7 prerequis",      "TForm7 en_ayant", "TForm7 on_demande",
            "TForm7 criteres_evaluation", "TForm7 evaluation", "TForm7 taches",  "TForm7 savoirs",
            "TForm7 competences",    "TForm11 Edit1",         "TForm16 nom_eleve", "TForm16 Edit1",
            "TForm16 Edit2",         "TForm18 Edit2",         "TForm23 Edit1",   "TForm55 Memo1",
            "TForm60 Memo4",         "TForm60 Memo1",         "TForm60 Memo3",   "TForm62 Edit1",
            "TForm71 Memo2",         "TForm21 Edit1",         "TForm21 Edit2",   "TForm21 Edit3",
        };
        const QMap<QString, GardeSaisie*> champs = champs_gardes();
        for (const QString& nom : attendus)
            QVERIFY2(champs.contains(nom), qPrintable(nom));
    }

    // A page shown again shows its record again, here an empty field where
    // the user typed a text then erased it: undo brings nothing of it back.
    void page_montree_de_nouveau_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("champ");
        const QList<std::pair<QLatin1String, const char*>> champs = {
            {noms_pages::TForm16, "nom_eleve"}, {noms_pages::TForm16, "Edit1"}, {noms_pages::TForm16, "Edit2"},
            {noms_pages::TForm18, "Edit2"},     {noms_pages::TForm23, "Edit1"}, {noms_pages::TForm62, "Edit1"},
            {noms_pages::TForm60, "Memo4"},     {noms_pages::TForm60, "Memo1"}, {noms_pages::TForm60, "Memo3"},
        };
        for (const auto& [page, champ] : champs)
            QTest::addRow("%s %s", page.data(), champ) << QString(page) << QString::fromLatin1(champ);
    }
    void page_montree_de_nouveau()
    {
        QFETCH(QString, page);
        QFETCH(QString, champ);
        QWidget* fenetre = page_nommee(QLatin1String(page.toLatin1()));
        QVERIFY(fenetre);
        auto* w = fenetre->findChild<QWidget*>(champ);
        QVERIFY(w);
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        const QString montre = texte_de(w);
        w->setFocus();
        taper(w, QStringLiteral("Zorro"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(w, Qt::Key_Backspace);
        QCOMPARE(texte_de(w), montre);
        fenetre->hide();
        fenetre->show();
        QCOMPARE(texte_de(w), montre);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texte_de(w), montre);
        QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(texte_de(w), montre);
        fenetre->hide();
    }

    // Each guarded field: a paste of several lines stays one line in a one-line
    // field (a line break a space, a final one dropped); a refused paste shows
    // its message once; Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z go through the texts
    // kept, never through the refused one, and a cut paste is one step.
    void annuler_retablir_data()
    {
        QTest::addColumn<QString>("champ");
        const QStringList noms = champs_gardes().keys();
        for (const QString& nom : noms)
            QTest::newRow(qPrintable(nom)) << nom;
    }
    void annuler_retablir()
    {
        QFETCH(QString, champ);
        GardeSaisie* g = champs_gardes().value(champ);
        QVERIFY(g);
        auto* w = qobject_cast<QWidget*>(g->parent());
        auto* ligne = qobject_cast<QLineEdit*>(w);
        const bool une_ligne = g->limites().une_ligne;
        const auto vider = [g] { g->charger(QString()); };
        vider();
        if (g->limites().chiffres) {
            // A field of digits: a key that is not one is refused as a key
            // filter refuses it; a paste that is not digits says why.
            RepondeurScripte r;
            r.ok();
            taper(w, QStringLiteral("1a2"));
            coller(w, QStringLiteral("34\r\n"));
            QCOMPARE(texte_de(w), QStringLiteral("1234"));
            coller(w, QStringLiteral("5 6"));
            QCOMPARE(texte_de(w), QStringLiteral("1234"));
            QCOMPARE(r.textes(), QStringList{message_chiffres_seuls()});
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(texte_de(w), QStringLiteral("12"));
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(texte_de(w), QString());
            QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(texte_de(w), QStringLiteral("1234"));
            return;
        }
        const auto touche = [w](Qt::Key k, Qt::KeyboardModifiers m) {
            QTest::keyClick(w, k, m);
            return texte_de(w);
        };
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const QString deux = une_ligne ? QStringLiteral("ABC D") : QStringLiteral("ABC\nD");
        const QString trois = une_ligne ? QStringLiteral("ABC DE") : QStringLiteral("ABC\nDE\n");
        RepondeurScripte r;
        r.ok();
        taper(w, QStringLiteral("AB"));
        coller(w, QStringLiteral("C\r\nD"));
        QCOMPARE(texte_de(w), deux);
        coller(w, QStringLiteral("E\n"));
        QCOMPARE(texte_de(w), trois);
        coller(w, QStringLiteral("Ω"));
        QCOMPARE(texte_de(w), trois);
        QCOMPARE(touche(Qt::Key_Z, ctrl), deux);
        QCOMPARE(touche(Qt::Key_Z, ctrl), QStringLiteral("AB"));
        QCOMPARE(touche(Qt::Key_Z, ctrl), QString());
        QCOMPARE(touche(Qt::Key_Y, ctrl), QStringLiteral("AB"));
        QCOMPARE(touche(Qt::Key_Z, ctrl | Qt::ShiftModifier), deux);
        QCOMPARE(touche(Qt::Key_Y, ctrl), trois);
        QCOMPARE(touche(Qt::Key_Y, ctrl), trois);
        QCOMPARE(r.textes(), QStringList{message_caractere_refuse(QStringLiteral("Ω"))});

        // The next record shows the same text, or an empty one in the empty
        // field: undo brings nothing of the one before.
        g->charger(trois);
        QCOMPARE(touche(Qt::Key_Z, ctrl), trois);
        QCOMPARE(touche(Qt::Key_Y, ctrl), trois);
        taper(w, QStringLiteral("x"));
        QCOMPARE(touche(Qt::Key_Backspace, {}), trois);
        vider();
        taper(w, QStringLiteral("2 h"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w, Qt::Key_Backspace);
        QCOMPARE(texte_de(w), QString());
        vider();
        QCOMPARE(touche(Qt::Key_Z, ctrl), QString());
        QCOMPARE(touche(Qt::Key_Z, ctrl | Qt::ShiftModifier), QString());

        // A read-only field takes no undo, nor redo.
        taper(w, QStringLiteral("AB"));
        coller(w, QStringLiteral("CD"));
        const QString ecrit = texte_de(w);
        if (ligne)
            ligne->setReadOnly(true);
        else
            qobject_cast<QPlainTextEdit*>(w)->setReadOnly(true);
        QCOMPARE(touche(Qt::Key_Z, ctrl), ecrit);
        QCOMPARE(touche(Qt::Key_Y, ctrl), ecrit);
        if (ligne)
            ligne->setReadOnly(false);
        else
            qobject_cast<QPlainTextEdit*>(w)->setReadOnly(false);
        QCOMPARE(touche(Qt::Key_Z, ctrl), QStringLiteral("AB"));

        // A line box given more than it holds keeps what fits, in one step.
        if (!ligne || g->limites().texte <= 0)
            return;
        vider();
        taper(w, QStringLiteral("AB"));
        const QString long_texte = QStringLiteral("AB") + QString(g->limites().texte + 5, u'X');
        coller(w, long_texte.mid(2));
        const QString coupe = texte_retenu(QStringLiteral("AB"), long_texte, g->limites());
        QCOMPARE(coupe.size(), g->limites().texte);
        QCOMPARE(texte_de(w), coupe);
        QCOMPARE(touche(Qt::Key_Z, ctrl), QStringLiteral("AB"));
        QCOMPARE(touche(Qt::Key_Y, ctrl), coupe);
        QCOMPARE(touche(Qt::Key_Y, ctrl), coupe);
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestChampsSaisis)
#include "tst_champs_saisis.moc"
