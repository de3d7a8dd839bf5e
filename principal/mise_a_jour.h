#pragma once
// The update check ("MAJ"): the save questions of the close protocol, then one
// GET of the latest version's number on the update server, compared with the
// program's version. Only a comparison gives a message; a network failure, an
// error status, a redirection (never followed), a body longer than a version or
// a text that is not a version ends the check silently. The check is asynchronous; a second request while one
// is pending does nothing.

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include <QNetworkReply>

class QNetworkAccessManager;
class QWidget;

// The server's base address and the wait before giving up (tests change them).
extern QString adresse_serveur_maj;
extern int delai_maj_ms;
inline constexpr int DELAI_MAJ_DEPART_MS = 10000;
// A body longer than this is no version text: the transfer is aborted.
inline constexpr int TAILLE_MAX_REPONSE_MAJ = 64;

// Digits, optionally followed by "." and digits: nothing else.
bool texte_version_valide(const QString& texte);
// The message of the comparison, or nothing when either text is no version.
std::optional<QString> message_version(const QString& courante, const QString& serveur, const QString& site);

class verification_maj : public QObject {
    Q_OBJECT
public:
    explicit verification_maj(QObject* parent = nullptr);
    ~verification_maj() override;

    // Asks the save questions and sends the request (nothing while one is pending).
    void lancer(QWidget* parent = nullptr);
    bool en_cours() const { return reponse_ != nullptr; }

signals:
    void terminee();

private:
    void recue();
    void lire_morceau();

    QNetworkAccessManager* reseau_;
    QPointer<QNetworkReply> reponse_;
    QPointer<QWidget> parent_;
    QString courante_;
    bool trop_long_ = false;
};

// Connects the main window's "MAJ" command to a check owned by the window.
void brancher_mise_a_jour();
