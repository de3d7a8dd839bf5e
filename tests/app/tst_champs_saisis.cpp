// The one-line fields whose text the program stores (a student's name, an
// exam's abbreviation, a TP's title, a rotation's name) check the text itself
// as it changes: text an input method commits (a dead key, a compose sequence)
// keeps to Windows-1252 and to the stored length, as a key press does.
#include <QtTest>

#include <QLineEdit>
#include <memory>

#include "core/cp1252.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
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
};

TESSAVEL_MAIN_ECRAN_1024(TestChampsSaisis)
#include "tst_champs_saisis.moc"
