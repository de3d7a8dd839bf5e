// Every page of the program fits the smallest screen it accepts (1024 × 768):
// its frame and every button it shows lie on the screen.
#include <QtTest>

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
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

private slots:
    void ecran_de_1024_sur_768()
    {
        QScreen* ecran = QGuiApplication::primaryScreen();
        QVERIFY(ecran);
        QCOMPARE(ecran->geometry().size(), QSize(1024, 768));
    }

    void chaque_page_tient_sur_l_ecran()
    {
        DossierTest dossier;
        dossier.copier_template_livre();
        reinitialiser_globales();
        RepondeurNegatif repondeur;
        dialogues::installer_repondeur(&repondeur);
        creer_fenetres();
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
        dialogues::installer_repondeur(nullptr);
        QList<QPointer<QWidget>> fenetres;
        for (QWidget* w : QApplication::topLevelWidgets())
            fenetres << w;
        for (const QPointer<QWidget>& w : fenetres)
            delete w.data();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(", "))));
    }
};

int main(int argc, char** argv)
{
    // An offscreen screen of the smallest size the program accepts.
    QTemporaryDir dossier;
    const QString config = dossier.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1024, "height": 768,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestTaillePages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_taille_pages.moc"
