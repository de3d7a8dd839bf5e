/*
 * Checks for a newer version by fetching one small text from the update server and comparing it
 * with version_programme. lancer sends the request and keeps the reply in reponse_, and a non-null
 * reponse_ is what marks a check as pending. lire_morceau aborts once too many bytes are waiting.
 * recue, run when the reply finishes, builds a message only from an error-free 2xx short body,
 * then releases the reply and emits terminee.
 */
#include "principal/mise_a_jour.h"

#include <QAction>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include "core/nombres.h"
#include "core/textes_programme.h"
#include "principal/Ecran_principal.h"
#include "ui/dialogues.h"

QString adresse_serveur_maj = QString::fromLatin1(ADRESSE_SERVEUR_MAJ);
int delai_maj_ms = DELAI_MAJ_DEPART_MS;

bool texte_version_valide(const QString& texte)
{
    // \A and \z anchor the whole text, so "2.5" passes while "2.5\n", " 2.5" and "2.5.1" fail.
    static const QRegularExpression forme(QStringLiteral("\\A[0-9]+(\\.[0-9]+)?\\z"));
    return forme.match(texte).hasMatch();
}

std::optional<QString> message_version(const QString& courante, const QString& serveur, const QString& site)
{
    double v_courante = 0, v_serveur = 0;
    if (!texte_version_valide(courante) || !texte_version_valide(serveur) || !lire_reel(courante, &v_courante)
        || !lire_reel(serveur, &v_serveur))
        return std::nullopt;
    // The versions are compared as numbers: "3" against "2.5" reports a new version, and "2.50"
    // against "2.5" reports none.
    if (v_serveur <= v_courante)
        return QStringLiteral("Aucune nouvelle version du logiciel Tessavel n'est disponible");
    return QStringLiteral("Une nouvelle version ") + serveur + QStringLiteral(" du logiciel Tessavel est disponible\n")
           + QStringLiteral("Vous pouvez vous rendre sur le site ") + site
           + QStringLiteral(" pour télécharger la nouvelle verssion.\n")
           + QStringLiteral("Vous devrez au préalable désinstaller la présente version avant d'installer la nouvelle");
}

verification_maj::verification_maj(QObject* parent) : QObject(parent), reseau_(new QNetworkAccessManager(this)) {}

verification_maj::~verification_maj()
{
    // The reply is disconnected before the abort, so the abort's finished signal does not reach
    // recue on an object being destroyed.
    if (reponse_) {
        reponse_->disconnect(this);
        reponse_->abort();
    }
}

void verification_maj::lancer(QWidget* parent)
{
    if (reponse_)
        return;
    parent_ = parent;
    // The save questions run first, and their answers do not stop the check.
    questions_enregistrement(parent, true);
    courante_ = version_programme;
    trop_long_ = false;
    QNetworkRequest requete(QUrl(adresse_serveur_maj + QStringLiteral("/Tessavel/MAJ/new_version.txt")));
    requete.setRawHeader("Accept", "text/html, */*");
    requete.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Tessavel)"));
    requete.setTransferTimeout(delai_maj_ms);
    // One plain GET: a redirection is not followed, it is an answer like any
    // other error status and ends the check silently.
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reponse_ = reseau_->get(requete);
    connect(reponse_, &QNetworkReply::readyRead, this, &verification_maj::lire_morceau);
    // The reply must be cleared again by recue before another lancer can send.
    connect(reponse_, &QNetworkReply::finished, this, &verification_maj::recue);
}

void verification_maj::lire_morceau()
{
    // trop_long_ makes the abort happen once. The aborted reply then finishes with an error, so
    // recue shows nothing.
    if (reponse_ && !trop_long_ && reponse_->bytesAvailable() > TAILLE_MAX_REPONSE_MAJ) {
        trop_long_ = true;
        reponse_->abort();
    }
}

void verification_maj::recue()
{
    QNetworkReply* r = reponse_;
    if (!r)
        return;
    std::optional<QString> message;
    const int statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirection's 3xx status fails the 2xx test here.
    if (!trop_long_ && r->error() == QNetworkReply::NoError && statut >= 200 && statut < 300) {
        const QByteArray corps = r->readAll();
        // The size is checked again on the whole body, which can exceed the limit before any
        // readyRead check fired.
        if (corps.size() <= TAILLE_MAX_REPONSE_MAJ)
            message = message_version(courante_, QString::fromLatin1(corps), QString::fromLatin1(SITE_TESSAVEL));
    }
    r->deleteLater();
    // The reply is released before the message, so a new check can start from that point on.
    reponse_ = nullptr;
    if (message)
        dialogues::information(*message, parent_);
    emit terminee();
}

void brancher_mise_a_jour()
{
    if (!Form1 || !Form1->commandes().maj)
        return;
    // The check is a child of Form1 and is used as the connection's context, so the connection
    // ends with it.
    auto* verification = new verification_maj(Form1);
    verification->setObjectName(QStringLiteral("verification_maj"));
    QObject::connect(Form1->commandes().maj, &QAction::triggered, verification,
                     [verification] { verification->lancer(Form1); });
}
