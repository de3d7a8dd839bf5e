// Every page of the program, created as at start-up: each fits the smallest
// screen the program accepts (1024 × 768), with its frame and every button it
// shows on the screen; each text field takes no more than its stored length.
#include <QtTest>

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <memory>
#include <QScreen>
#include <QTemporaryDir>

#include "app/creation_fenetres.h"
#include "ui/dialogues.h"
#include "ui/pages.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"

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

}  // namespace

class TestTaillePages : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    RepondeurNegatif repondeur;

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        dossier->copier_template_livre();
        reinitialiser_globales();
        dialogues::installer_repondeur(&repondeur);
        creer_fenetres();
    }

    void cleanupTestCase()
    {
        detruire_fenetres();
        dialogues::installer_repondeur(nullptr);
        dossier.reset();
    }

    void ecran_de_1024_sur_768()
    {
        QScreen* ecran = QGuiApplication::primaryScreen();
        QVERIFY(ecran);
        QCOMPARE(ecran->geometry().size(), QSize(1024, 768));
    }

    void chaque_page_tient_sur_l_ecran()
    {
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        const QList<QWidget*> pages = pages_enregistrees();
        QVERIFY(pages.size() > 10);
        QStringList fautes;
        for (QWidget* page : pages) {
            page->show();
            QCoreApplication::processEvents();
            const QRect cadre = page->frameGeometry();
            if (cadre.width() > ecran.width() || cadre.height() > ecran.height())
                fautes << QStringLiteral("%1 : %2 × %3").arg(page->objectName()).arg(cadre.width()).arg(cadre.height());
            // Placed on the screen, every visible button lies inside it.
            page->move(ecran.topLeft());
            QCoreApplication::processEvents();
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(page) || b->window() != page)
                    continue;
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                if (!ecran.contains(r) || !page->geometry().contains(r))
                    fautes << QStringLiteral("%1.%2 hors de l'écran").arg(page->objectName(), b->objectName());
            }
            page->hide();
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(", "))));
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

int main(int argc, char** argv)
{
    // An offscreen screen of the smallest size the program accepts.
    QTemporaryDir dossier;
    if (!ecran_1024_sur_768(dossier))
        return 1;
    QApplication app(argc, argv);
    TestTaillePages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_taille_pages.moc"
