// The update check against a local server that serves canned replies.
#include <QtTest>

#include <QAction>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/textes_programme.h"
#include "principal/Ecran_principal.h"
#include "principal/mise_a_jour.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// Answers every request with one canned reply (or never), and records the requests.
class ServeurMaj : public QObject {
public:
    ServeurMaj()
    {
        // Listens on a free local port chosen by the system.
        QVERIFY(serveur.listen(QHostAddress::LocalHost));
        connect(&serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = serveur.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // Data is buffered per socket until the blank line that ends the HTTP headers,
                    // so a request split across reads is recorded once, whole.
                    tampon[s] += s->readAll();
                    if (!tampon[s].contains("\r\n\r\n"))
                        return;
                    requetes << tampon[s];
                    // A silent server records the request but never answers, which leaves only the
                    // client's timeout to end the check.
                    if (silencieux)
                        return;
                    // The path is the second space-separated word of the request line: "GET
                    // /ailleurs.txt HTTP/1.1" gives "/ailleurs.txt". Paths not in autres_reponses
                    // get the default reply.
                    const QByteArray chemin = tampon[s].split(' ').value(1);
                    s->write(autres_reponses.value(chemin, reponse));
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(serveur.serverPort()); }
    static QByteArray reponse_http(const QByteArray& corps, int statut, const QByteArray& entetes = {})
    {
        // Reason phrase "OK" only for 200. Extra headers must end with "\r\n". The length comes
        // from the body, and the connection is closed after one reply.
        return "HTTP/1.1 " + QByteArray::number(statut) + (statut == 200 ? " OK" : " Other") + "\r\n" + entetes
               + "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(corps.size())
               + "\r\nConnection: close\r\n\r\n" + corps;
    }
    void servir(const QByteArray& corps, int statut = 200) { reponse = reponse_http(corps, statut); }

    QTcpServer serveur;
    QByteArray reponse;
    QHash<QByteArray, QByteArray> autres_reponses;  // by request path
    bool silencieux = false;
    QList<QByteArray> requetes;
    // Request bytes per socket; entries are never removed.
    QHash<QTcpSocket*, QByteArray> tampon;
};

const QString SITE = QString::fromLatin1(SITE_TESSAVEL);

QString message_nouvelle(const QString& v)
{
    // Must match the program's text exactly, including its spelling.
    return QStringLiteral("Une nouvelle version ") + v + QStringLiteral(" du logiciel Tessavel est disponible\n")
           + QStringLiteral("Vous pouvez vous rendre sur le site ") + SITE
           + QStringLiteral(" pour télécharger la nouvelle verssion.\n")
           + QStringLiteral("Vous devrez au préalable désinstaller la présente version avant d'installer la nouvelle");
}

// True only if the check signals its end exactly once within 20 s and no longer reports itself as
// running.
bool verifier(verification_maj& v)
{
    QSignalSpy fin(&v, &verification_maj::terminee);
    v.lancer();
    if (!fin.wait(20000))
        return false;
    return fin.size() == 1 && !v.en_cours();
}

}  // namespace

class TestMiseAJour : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    void init()
    {
        reinitialiser_globales();
        // A fixed current version, so each reply's expected outcome is known.
        version_programme = QStringLiteral("1.05");
        delai_maj_ms = 10000;
    }
    void cleanup()
    {
        // Restores the server address and delay that the tests change.
        adresse_serveur_maj = QString::fromLatin1(ADRESSE_SERVEUR_MAJ);
        delai_maj_ms = DELAI_MAJ_DEPART_MS;
    }

    void adresses_reservees()
    {
        // The built-in addresses must use hosts under the reserved ".invalid" domain.
        QVERIFY(QString::fromLatin1(ADRESSE_SERVEUR_MAJ).startsWith("http://"));
        QVERIFY(QUrl(QString::fromLatin1(ADRESSE_SERVEUR_MAJ)).host().endsWith(".invalid"));
        QVERIFY(QUrl(SITE).host().endsWith(".invalid"));
    }

    void requete()
    {
        ServeurMaj s;
        s.servir("1.05");
        adresse_serveur_maj = s.adresse();
        RepondeurScripte r;
        r.ok();
        verification_maj v;
        QVERIFY(verifier(v));
        QCOMPARE(s.requetes.size(), 1);
        const QByteArray req = s.requetes.first();
        QVERIFY2(req.startsWith("GET /Tessavel/MAJ/new_version.txt HTTP/1.1\r\n"), req.constData());
        const QList<QByteArray> entetes = req.split('\n');
        // Finds a header by name regardless of case and returns its trimmed value, or an empty
        // array if the header is absent.
        auto entete = [&](const QByteArray& nom) {
            for (const QByteArray& l : entetes)
                if (l.toLower().startsWith(nom.toLower() + ":"))
                    return l.mid(nom.size() + 1).trimmed();
            return QByteArray();
        };
        QCOMPARE(entete("Accept"), QByteArray("text/html, */*"));
        QCOMPARE(entete("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Tessavel)"));
    }

    void comparaison_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QString>("message");
        // Equal and older versions give the same message. "2" counts as newer than "1.05", so a
        // version without a dot is accepted.
        QTest::newRow("egale") << QByteArray("1.05") << QStringLiteral("Aucune nouvelle version du logiciel Tessavel n'est disponible");
        QTest::newRow("plus ancienne") << QByteArray("1.04") << QStringLiteral("Aucune nouvelle version du logiciel Tessavel n'est disponible");
        QTest::newRow("nouvelle") << QByteArray("1.06") << message_nouvelle("1.06");
        QTest::newRow("entier") << QByteArray("2") << message_nouvelle("2");
    }
    void comparaison()
    {
        QFETCH(QByteArray, corps);
        QFETCH(QString, message);
        ServeurMaj s;
        s.servir(corps);
        adresse_serveur_maj = s.adresse();
        RepondeurScripte r;
        r.ok();
        verification_maj v;
        QVERIFY(verifier(v));
        QCOMPARE(r.textes(), QStringList{message});
        QCOMPARE(r.demandes().first().genre, dialogues::Genre::Information);
    }

    void echecs_silencieux_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QString>("courante");
        // The body must be exactly a valid version: a line ending, a comma, a blank, an exponent,
        // a sign, text, an empty or 100-byte body, a 404 status, or an unreadable current version
        // each end the check with no dialog.
        QTest::newRow("fin de ligne") << QByteArray("1.06\r\n") << 200 << "1.05";
        QTest::newRow("virgule") << QByteArray("1,06") << 200 << "1.05";
        QTest::newRow("blanc devant") << QByteArray(" 1.06") << 200 << "1.05";
        QTest::newRow("exposant") << QByteArray("1e2") << 200 << "1.05";
        QTest::newRow("signe") << QByteArray("+1.06") << 200 << "1.05";
        QTest::newRow("texte") << QByteArray("abc") << 200 << "1.05";
        QTest::newRow("vide") << QByteArray() << 200 << "1.05";
        QTest::newRow("100 octets") << QByteArray(100, '9') << 200 << "1.05";
        QTest::newRow("erreur 404") << QByteArray("9.99") << 404 << "1.05";
        QTest::newRow("version courante illisible") << QByteArray("1.06") << 200 << "v1.0";
    }
    void echecs_silencieux()
    {
        QFETCH(QByteArray, corps);
        QFETCH(int, statut);
        QFETCH(QString, courante);
        version_programme = courante;
        ServeurMaj s;
        s.servir(corps, statut);
        adresse_serveur_maj = s.adresse();
        RepondeurScripte r;  // fails on any dialog
        verification_maj v;
        QVERIFY(verifier(v));
        QCOMPARE(s.requetes.size(), 1);
        QVERIFY(r.textes().isEmpty());
    }

    // A redirection is not followed: one request, and the check ends silently
    // as for an unreachable server, even when the other address has a version.
    void redirection_non_suivie_data()
    {
        QTest::addColumn<int>("statut");
        QTest::newRow("301") << 301;
        QTest::newRow("302") << 302;
        QTest::newRow("307") << 307;
    }
    void redirection_non_suivie()
    {
        QFETCH(int, statut);
        ServeurMaj s;
        adresse_serveur_maj = s.adresse();
        // The redirect points to a path on the same server whose reply would announce 9.99; the
        // single recorded request shows it was never followed.
        s.reponse = ServeurMaj::reponse_http("1.06", statut, "Location: " + s.adresse().toLatin1() + "/ailleurs.txt\r\n");
        s.autres_reponses.insert("/ailleurs.txt", ServeurMaj::reponse_http("9.99", 200));
        RepondeurScripte r;  // fails on any dialog
        verification_maj v;
        QVERIFY(verifier(v));
        QCOMPARE(s.requetes.size(), 1);
        QVERIFY(s.requetes.first().startsWith("GET /Tessavel/MAJ/new_version.txt "));
        QVERIFY(r.textes().isEmpty());
    }

    void port_ferme()
    {
        QTcpServer ferme;
        // Binding and then closing yields a port where nothing listens, so the connection is
        // refused.
        QVERIFY(ferme.listen(QHostAddress::LocalHost));
        adresse_serveur_maj = QStringLiteral("http://127.0.0.1:%1").arg(ferme.serverPort());
        ferme.close();
        RepondeurScripte r;
        verification_maj v;
        QVERIFY(verifier(v));
        QVERIFY(r.textes().isEmpty());
    }

    void serveur_muet_et_requete_unique()
    {
        ServeurMaj s;
        s.silencieux = true;
        adresse_serveur_maj = s.adresse();
        // Short timeout so the silent server ends the check quickly.
        delai_maj_ms = 300;
        RepondeurScripte r;
        verification_maj v;
        QSignalSpy fin(&v, &verification_maj::terminee);
        v.lancer();
        QVERIFY(v.en_cours());
        v.lancer();  // a second request while one is pending does nothing
        QVERIFY(fin.wait(20000));
        QCOMPARE(fin.size(), 1);
        QCOMPARE(s.requetes.size(), 1);
        QVERIFY(r.textes().isEmpty());
    }

    void questions_d_enregistrement_avant_la_verification()
    {
        ServeurMaj s;
        s.servir("1.05");
        adresse_serveur_maj = s.adresse();
        // Both records are flagged as modified, so two save questions come before the check.
        fiche_modifiee = true;
        suivi_modifie = true;
        bool enregistre = false;
        const auto ancienne = commande_enregistrer_sous;
        // Stub that records whether saving ran, restored after the check; answering "non" twice
        // must not call it.
        commande_enregistrer_sous = [&] { enregistre = true; };
        RepondeurScripte r;
        r.non().non().ok();
        verification_maj v;
        QVERIFY(verifier(v));
        commande_enregistrer_sous = ancienne;
        QCOMPARE(r.textes(), (QStringList{"Voulez vous enregistrer la fiche ?",
                                          "Voulez vous enregistrer les modifications apportées au fichier ?",
                                          "Aucune nouvelle version du logiciel Tessavel n'est disponible"}));
        QVERIFY(!enregistre);
        QCOMPARE(s.requetes.size(), 1);
    }

    // Without an update server the menu command ends silently.
    void commande_du_menu_sans_serveur()
    {
        TForm1 f;
        brancher_mise_a_jour();
        // The check object is found as a child of the window by its object name.
        auto* v = f.findChild<verification_maj*>(QStringLiteral("verification_maj"));
        QVERIFY(v);
        // The default server address cannot be reached, so the check must end silently within this
        // delay.
        delai_maj_ms = 3000;
        RepondeurScripte r;
        QSignalSpy fin(v, &verification_maj::terminee);
        f.commandes().maj->trigger();
        QVERIFY(fin.wait(20000));
        QVERIFY(r.textes().isEmpty());
    }

    void forme_des_versions_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("valide");
        // Accepted forms are digits optionally followed by one dot and more digits. A trailing or
        // leading dot, a second dot, a sign, a newline and non-ASCII digits are all rejected.
        QTest::newRow("1.05") << "1.05" << true;
        QTest::newRow("12") << "12" << true;
        QTest::newRow("1.") << "1." << false;
        QTest::newRow(".5") << ".5" << false;
        QTest::newRow("1.0.1") << "1.0.1" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("1.05\\n") << "1.05\n" << false;
        QTest::newRow("chiffres arabes") << QString::fromUtf8("١") << false;
    }
    void forme_des_versions()
    {
        QFETCH(QString, texte);
        QFETCH(bool, valide);
        QCOMPARE(texte_version_valide(texte), valide);
    }
};

QTEST_MAIN(TestMiseAJour)
#include "tst_mise_a_jour.moc"
