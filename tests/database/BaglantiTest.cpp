#include "TestOrtami.h"

#include "BaglantiTestDestegi.h"
#include "controls/Hata.h"
#include "controls/HataBildirici.h"
#include "controls/MesajKutusu.h"
#include "controls/Modal.h"
#include "controls/ProgramSaati.h"
#include "database/AgaGozat.h"
#include "database/AnahtarDeposu.h"
#include "database/BuroAnahtari.h"
#ifndef Q_MOC_RUN // moc cannot read the Turkish namespace of this header
#include "database/BuroAnahtariFormu.h"
#endif
#include "database/Deyimler.h"
#include "database/SunucuDegistirFormu.h"
#include "database/SunucuListesi.h"
#include "database/Veritabani.h"
#include "database/VeritabaninaBaglanFormu.h"
#include "settings/SifreKaristir.h"
#include "settings/Tercihler.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <QThread>

namespace {
// What the connect window showed once its attempt had run.
struct PencereDurumu {
    QString etiket;
    QString simge;
    bool yenidenDeneEtkin = false;
    bool açık = false;
};

// Lets the attempt that starts with the window run, then records the window.
PencereDurumu denemeyiBekle(QDialog* d) {
    QCoreApplication::processEvents();
    PencereDurumu durum;
    durum.etiket = d->findChild<QLabel*>("Etiket")->text();
    durum.simge = d->findChild<QLabel*>("SimgeKutusu")->property("simge").toString();
    durum.yenidenDeneEtkin = d->findChild<QPushButton*>("YenidenDeneDüğmesi")->isEnabled();
    durum.açık = d->isVisible();
    return durum;
}

QListWidget* liste(QDialog* d) {
    return d->findChild<QListWidget*>("SunucuListesi");
}
QString seçilen(QDialog* d) {
    return d->findChild<QLabel*>("Etiket2")->text();
}
QStringList satırlar(QDialog* d) {
    QStringList metinler;
    for (int i = 0; i < liste(d)->count(); ++i)
        metinler << liste(d)->item(i)->text();
    return metinler;
}

// Stores the server list afresh: folder i under "Sunucu-<numaralar[i]>", or "Sunucu-<i+1>".
void sunucular(const QStringList& klasörler, const QList<int>& numaralar = {}) {
    if (!AyarDeposu::GetAllSettings("Sunucular").isEmpty())
        AyarDeposu::DeleteSetting("Sunucular");
    for (int i = 0; i < klasörler.size(); ++i)
        AyarDeposu::SaveSetting("Sunucular", SunucuAnahtarı(numaralar.value(i, i + 1)),
                                klasörler[i]);
}

const QString Anahtar = "Ofis-Anahtari-2026";

// Keeps keys in memory, as the keyring would.
class BellekDeposu : public AnahtarDeposu {
public:
    QMap<QString, QString> anahtarlar;
    std::optional<QString> oku(const QString& dosya) override {
        const auto bulunan = anahtarlar.constFind(girişAdı(dosya));
        return bulunan == anahtarlar.constEnd() ? std::nullopt : std::optional(*bulunan);
    }
    bool yaz(const QString& dosya, const QString& anahtar) override {
        anahtarlar[girişAdı(dosya)] = anahtar;
        return true;
    }
    void sil(const QString& dosya) override { anahtarlar.remove(girişAdı(dosya)); }
};

QString anahtarDosyası(const QString& anahtar) {
    const QString yol = yeniKlasör(vtKökü(), "anahtar") + "/anahtar.txt";
    dosyaYaz(yol, anahtar.toUtf8() + "\n");
    return yol;
}

// The SQLCipher shell, given the key with PRAGMA key.
QString kabuk(const QString& dosya, const QString& anahtar) {
    QProcess p;
    p.start("sqlcipher", {dosya});
    p.write(QString("PRAGMA key='%1';\nSELECT count(*) FROM YapilacakIslerTablosu;\n")
                .arg(anahtar)
                .toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

void anahtarYaz(QDialog* d, const QString& anahtar) {
    QTest::keyClicks(d->findChild<QLineEdit*>("AnahtarKutusu"), anahtar);
    düğmeyeBas(d, "TamamDüğmesi");
}

// Stands in for a server that takes one password: each attempt is recorded as
// "URI|connect text"; an accepted one opens a file database in the server's place and reads
// its identity, a database step that the step seam can make fail.
struct SahteSunucu {
    QString parola;
    QString dosya;
    QStringList denemeler;
    std::shared_ptr<Veritabanı> operator()(const QString& adres, const QString& bağlantı) {
        denemeler << adres + "|" + bağlantı;
        if (bağlantı != ";Pwd=" + parola)
            throw Hata(BüroAnahtarı::AnahtarHatası, "Kullanıcı adı veya parola geçersiz.");
        auto vt = Veritabanı::OpenDatabase(dosya);
        vt->kimlik();
        return vt;
    }
};

// Types the password into the server's password window, checking that it does not echo.
void parolaYaz(QDialog* d, const QString& parola) {
    QCOMPARE(d->objectName(), QString("SunucuParolasıFormu"));
    auto* kutu = d->findChild<QLineEdit*>("ParolaKutusu");
    QCOMPARE(kutu->echoMode(), QLineEdit::Password);
    QTest::keyClicks(kutu, parola);
    düğmeyeBas(d, "TamamDüğmesi");
}
} // namespace

class BaglantiTest : public QObject {
    Q_OBJECT
    SahteAnaForm* form = nullptr;
    BellekDeposu* depo = nullptr; // the keyring's stand-in: no D-Bus session here
    QStringList klasörler;        // four folders with a database, opened but never written

private slots:
    void initTestCase() {
        AgaGozatTest::etkinleştir();
        for (const char* ad : {"a", "b", "c", "d"})
            klasörler << veritabanlıKlasör(vtKökü(), ad);
    }
    void init() {
        TestOrtami::sıfırla();
        auto yeni = std::make_unique<BellekDeposu>();
        depo = yeni.get();
        AnahtarDeposuSeçimi::ayarla(std::move(yeni));
        form = new SahteAnaForm;
        anaFormuAyarla(form);
    }
    void cleanup() {
        SunucuAçmaTest::ayarla({});
        anaFormuAyarla(nullptr);
        delete form;
        AnahtarDeposuSeçimi::ayarla(nullptr);
    }

    // The store's numeric key order, and positions past either end falling back to 0 at
    // start-up while the change-server window selects nothing for them.
    void serverListPositions() {
        sunucular({"/s10", "/s2", "/s1"}, {10, 2, 1});
        const SunucuListesi liste = SunucuListesi::yükle();
        QCOMPARE(liste.klasörler(), QStringList({"/s1", "/s2", "/s10"}));
        QCOMPARE(liste.kullanılacakKonum(), 0);
        QCOMPARE(liste.seçilecekKonum(), 0);
        const QList<QPair<QString, QPair<int, int>>> durumlar = {
            {"2", {2, 2}}, {"3", {0, -1}}, {"-1", {0, -1}}};
        for (const auto& [değer, beklenen] : durumlar) {
            AyarDeposu::SaveSetting("Ayarlar", "Veritabani", değer);
            QCOMPARE(liste.kullanılacakKonum(), beklenen.first);
            QCOMPARE(liste.seçilecekKonum(), beklenen.second);
        }
        AyarDeposu::SaveSetting("Ayarlar", "Veritabani", "iki");
        QVERIFY_THROWS_EXCEPTION(Hata, liste.kullanılacakKonum());
        QCOMPARE(SunucuListesi().seçilecekKonum(), -1);
    }

    // Below four a folder already listed (in any case, as a whole entry) is selected; at four
    // a new folder takes the fourth place and one already listed selects the fourth; above
    // four (a list made longer by hand) the last entry is selected and nothing added.
    void serverListLookupAndOverlongLists() {
        sunucular({"/srv/a", "/srv/b"});
        SunucuListesi liste = SunucuListesi::yükle();
        QCOMPARE(liste.yeniSunucuSeç("/SRV/B"), 1);
        QCOMPARE(liste.yeniSunucuSeç("/srv"), 2);
        QCOMPARE(saklıSunucular(),
                 QStringList({"Sunucu-1=/srv/a", "Sunucu-2=/srv/b", "Sunucu-3=/srv"}));

        sunucular({"/a", "/b", "/c", "/d"});
        SunucuListesi dört = SunucuListesi::yükle();
        QCOMPARE(dört.yeniSunucuSeç("/e"), 3);
        QCOMPARE(dört.yeniSunucuSeç("/a"), 3);
        QCOMPARE(saklıSunucular(),
                 QStringList({"Sunucu-1=/a", "Sunucu-2=/b", "Sunucu-3=/c", "Sunucu-4=/e"}));

        sunucular({"/a", "/b", "/c", "/d", "/e"});
        QCOMPARE(SunucuListesi::yükle().yeniSunucuSeç("/f"), 4);
        QCOMPARE(saklıSunucular().size(), 5);
    }

    // Keys with a gap: adding must not overwrite a stored folder and a rewrite leaves no
    // stale key behind.
    void serverListGapsInTheKeys() {
        sunucular({"/a", "/b", "/c", "/g"}, {1, 2, 3, 7});
        QCOMPARE(SunucuListesi::yükle().yeniSunucuSeç("/e"), 3);
        QCOMPARE(saklıSunucular(),
                 QStringList({"Sunucu-1=/a", "Sunucu-2=/b", "Sunucu-3=/c", "Sunucu-4=/e"}));
        sunucular({"/a", "/c"}, {1, 3});
        QCOMPARE(SunucuListesi::yükle().ekle("/n"), 2);
        QCOMPARE(saklıSunucular(), QStringList({"Sunucu-1=/a", "Sunucu-2=/c", "Sunucu-3=/n"}));
    }

    // Empty store: the question, the picker, a folder without the file refused, then the
    // folder stored as "Sunucu-1" and position 0 saved after the open.
    void firstStart() {
        const QString boş = yeniKlasör(vtKökü(), "bos");
        const QString sunucu = veritabanlıKlasör(vtKökü(), "sunucu");
        AgaGozatTest::yanıtla(boş);
        AgaGozatTest::yanıtla(sunucu);
        ModalTest::sıradaki([](QDialog* d) { denemeyiBekle(d); });
        QVERIFY(VeritabanınaBağlan());
        const auto& kutular = MesajKutusuTest::kayıtlar();
        QCOMPARE(kutular.size(), 2);
        QCOMPARE(kutular[0].metin, BaglantiMetinleri::YerBulunamadı);
        QCOMPARE(kutular[0].simge, QMessageBox::Question);
        QCOMPARE(kutular[1].metin, BaglantiMetinleri::DosyaYok);
        QCOMPARE(kutular[1].simge, QMessageBox::Warning);
        QCOMPARE(saklıSunucular(), QStringList({"Sunucu-1=" + sunucu}));
        QCOMPARE(AyarDeposu::GetSetting("Ayarlar", "Veritabani"), QString("0"));
        QCOMPARE(AçıkVeritabanı::al().yol(), sunucu + "/Lodra.vtb");
        QCOMPARE(form->durum.value(2), BaglantiMetinleri::BağlantıTamam);
        QCOMPARE(form->klasörYükleme, 1);
        QCOMPARE(form->kapatma, 0);
        // No password set: no login window.
        QCOMPARE(ModalTest::gösterilenler(), QStringList({"VeritabanınaBağlanFormu"}));
    }

    // Each way of failing: the window's text (numbers outside the table also go to the common
    // error reporter), the servers forgotten and the stored position kept; Retry then offers
    // to look for the folder again (the picker after it is the first start's).
    void failures_data() {
        QTest::addColumn<QString>("tür");
        QTest::addColumn<QString>("metin");
        QTest::newRow("missing folder")
            << "klasorsuz"
            << "Ağ bağlantısı kurulamıyor. Lütfen, kontrol edip tekrar deneyiniz!";
        QTest::newRow("not a database") << "bozuk" << BaglantiMetinleri::BağlanılamadıGenel;
    }
    void failures() {
        QFETCH(QString, tür);
        QFETCH(QString, metin);
        const QString klasör =
            tür == "klasorsuz" ? vtKökü() + "/olmayan/klasor" : bozukDosyalıKlasör(vtKökü(), tür);

        AyarDeposu::SaveSetting("Sunucular", "Sunucu-1", klasör);
        AyarDeposu::SaveSetting("Ayarlar", "Veritabani", "0");
        AgaGozatTest::iptal();
        PencereDurumu ilk, sonraki;
        QList<MesajKaydı> raporlar;
        ModalTest::sıradaki([&](QDialog* d) {
            ilk = denemeyiBekle(d);
            raporlar = MesajKutusuTest::kayıtlar();
            QCOMPARE(saklıSunucular(), QStringList());
            QCOMPARE(AyarDeposu::GetSetting("Ayarlar", "Veritabani"), QString("0"));
            MesajKutusuTest::temizle();
            MesajKutusuTest::yanıtla(QMessageBox::Yes);
            düğmeyeBas(d, "YenidenDeneDüğmesi");
            sonraki = denemeyiBekle(d);
        });
        QVERIFY(!VeritabanınaBağlan());
        QCOMPARE(ilk.etiket, metin);
        QCOMPARE(ilk.simge, QString("BAGLANMA"));
        QVERIFY(ilk.yenidenDeneEtkin);
        QVERIFY(ilk.açık);
        if (metin == BaglantiMetinleri::BağlanılamadıGenel) {
            QCOMPARE(raporlar.size(), 1);
            QCOMPARE(raporlar[0].başlık, QString("Hata oluştu!"));
            QVERIFY(raporlar[0].metin.contains("Hata Kodu: 3031"));
        } else {
            QVERIFY(raporlar.isEmpty());
        }
        QCOMPARE(MesajKutusuTest::kayıtlar().first().metin, BaglantiMetinleri::YerBulunamadı);
        QVERIFY(!sonraki.açık);
    }

    // A file that opens with the password but whose tables do not fit is refused; its
    // folder stays in the server list.
    void refusedFileKeepsTheServer() {
        const QString klasör = veritabanlıKlasör(vtKökü(), "eksik");
        hamDeyim(klasör + "/Lodra.vtb", "KMZ1994",
                 "CREATE TABLE K2(Anahtari TEXT, Bagi TEXT); DROP TABLE KlasorBilgileriTablosu; "
                 "ALTER TABLE K2 RENAME TO KlasorBilgileriTablosu");
        AyarDeposu::SaveSetting("Sunucular", "Sunucu-1", klasör);
        ModalTest::sıradaki([&](QDialog* d) {
            denemeyiBekle(d);
            MesajKutusuTest::yanıtla(QMessageBox::Yes);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!VeritabanınaBağlan());
        QVERIFY(MesajKutusuTest::kayıtlar().first().metin.contains("Hata Kodu: 3031"));
        QCOMPARE(saklıSunucular(), QStringList({"Sunucu-1=" + klasör}));
    }

    // A day's copy that cannot be made ("Yedekler" is a file) is shown in the status bar
    // once a day, also when the database is opened again.
    void dailyCopyFailureShown() {
        const QString sunucu = veritabanlıKlasör(vtKökü(), "sunucu");
        AyarDeposu::SaveSetting("Sunucular", "Sunucu-1", sunucu);
        ModalTest::sıradaki([](QDialog* d) { denemeyiBekle(d); });
        QVERIFY(VeritabanınaBağlan()); // the connect window sets up the warning
        QVERIFY(dosyaYaz(sunucu + "/Yedekler", {}));
        const QString deyim = "UPDATE KlasorBilgileriTablosu SET Adi='x'";
        const QString uyarı = BaglantiMetinleri::YedekAlınamadı;
        for (const auto& [gün, beklenen] : {std::pair(6, uyarı), {6, ""}, {7, uyarı}}) {
            ProgramSaati::ayarla(QDateTime(QDate(2027, 3, gün), QTime(9, 0)));
            form->durum.remove(1);
            Veritabanı::OpenDatabase(sunucu + "/Lodra.vtb")->Execute(deyim);
            QCOMPARE(form->durum.value(1), beklenen);
        }
    }

    // Giving up: No to the question, a cancelled picker, the give-up button (No stays,
    // Yes ends) and Esc.
    void givingUp() {
        MesajKutusuTest::yanıtla(QMessageBox::No);
        ModalTest::sıradaki([](QDialog* d) { QVERIFY(!denemeyiBekle(d).açık); });
        QVERIFY(!VeritabanınaBağlan());
        QCOMPARE(AgaGozatTest::çağrıSayısı(), 0);
        QCOMPARE(form->kapatma, 1);
        QCOMPARE(MesajKutusuTest::kayıtlar().size(), 1);

        MesajKutusuTest::yanıtla(QMessageBox::Yes);
        AgaGozatTest::iptal();
        ModalTest::sıradaki([](QDialog* d) { QVERIFY(!denemeyiBekle(d).açık); });
        QVERIFY(!VeritabanınaBağlan());
        QCOMPARE(AgaGozatTest::çağrıSayısı(), 1);
        QCOMPARE(form->kapatma, 2);
        QVERIFY(saklıSunucular().isEmpty());

        const QString klasör = yeniKlasör(vtKökü(), "dosyasiz");
        AyarDeposu::SaveSetting("Sunucular", "Sunucu-1", klasör);
        MesajKutusuTest::temizle();
        ModalTest::sıradaki([](QDialog* d) {
            denemeyiBekle(d);
            MesajKutusuTest::yanıtla(QMessageBox::No);
            düğmeyeBas(d, "VazgeçDüğmesi");
            QVERIFY(d->isVisible());
            MesajKutusuTest::yanıtla(QMessageBox::Yes);
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!VeritabanınaBağlan());
        QCOMPARE(MesajKutusuTest::son().metin, BaglantiMetinleri::VazgeçSorusu);
        QCOMPARE(form->kapatma, 3);
    }

    // With the flag set, the login window follows the connection over the main window.
    void loginFollowsTheConnection() {
        sunucular(klasörler.mid(0, 1));
        AyarDeposu::SaveSetting("Ayarlar", "Giris Sifresi Sor", "-1");
        AyarDeposu::SaveSetting("Ayarlar", "Giris Sifresi", ŞifreKarıştır("2468"));
        QWidget* sahip = nullptr;
        ModalTest::sıradaki([](QDialog* d) { denemeyiBekle(d); });
        ModalTest::sıradaki([&](QDialog* d) {
            sahip = d->parentWidget();
            QTest::keyClicks(d->findChild<QLineEdit*>("ŞifreKutusu"), "2468");
            düğmeyeBas(d, "TamamDüğmesi");
        });
        QVERIFY(VeritabanınaBağlan());
        QCOMPARE(sahip, form->pencere());
        QCOMPARE(ModalTest::gösterilenler(),
                 QStringList({"VeritabanınaBağlanFormu", "GirişŞifresiSorFormu"}));

        // Cancelling the login: connected, but the program is closed.
        ModalTest::sıradaki([](QDialog* d) { denemeyiBekle(d); });
        ModalTest::sıradaki([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QVERIFY(!VeritabanınaBağlan());
        QCOMPARE(form->kapatma, 1);
    }

    // The change-server window: the list from the store with the folder in use selected and
    // shown, the buttons inside the window. Choosing a folder: cancel and a folder without
    // the file change nothing; a folder with the file is stored, listed and selected, without
    // connecting.
    void changeServerOpeningAndChoosing() {
        sunucular(klasörler.mid(0, 3));
        AyarDeposu::SaveSetting("Ayarlar", "Veritabani", "1");
        ModalTest::sıradaki([&](QDialog* d) {
            QCOMPARE(satırlar(d), klasörler.mid(0, 3));
            QCOMPARE(liste(d)->currentRow(), 1);
            QCOMPARE(seçilen(d), klasörler[1]);
            QTest::mouseClick(liste(d)->viewport(), Qt::LeftButton, {},
                              liste(d)->visualItemRect(liste(d)->item(2)).center());
            QCOMPARE(seçilen(d), klasörler[2]);
            for (QPushButton* düğme : d->findChildren<QPushButton*>())
                QVERIFY(düğme->geometry().right() < d->width());

            AgaGozatTest::iptal();
            düğmeyeBas(d, "SunucuSeçDüğmesi");
            AgaGozatTest::yanıtla(yeniKlasör(vtKökü(), "dosyasiz"));
            düğmeyeBas(d, "SunucuSeçDüğmesi");
            QCOMPARE(MesajKutusuTest::kayıtlar().size(), 1);
            QCOMPARE(MesajKutusuTest::son().metin, BaglantiMetinleri::DosyaYok);
            QCOMPARE(satırlar(d), klasörler.mid(0, 3));

            AgaGozatTest::yanıtla(klasörler[3]);
            düğmeyeBas(d, "SunucuSeçDüğmesi");
            QCOMPARE(satırlar(d), klasörler);
            QCOMPARE(liste(d)->currentRow(), 3);
            QCOMPARE(seçilen(d), klasörler[3]);
            QCOMPARE(saklıSunucular().value(3), "Sunucu-4=" + klasörler[3]);
        });
        SunucuDeğiştir(form->pencere());
        QVERIFY(!AçıkVeritabanı::açıkMı());
        QCOMPARE(form->klasörYükleme, 0);
    }

    // Connecting to the selected folder replaces the open database, reloads the tree and
    // saves the position, keys that do not run 1..n written again first (the start-up reads
    // that position: serverListPositions). A failure, also a cancelled office key, keeps the
    // open database and every server.
    void changeServerConnecting() {
        const QString kayıp = yeniKlasör(vtKökü(), "kayip");
        const QString ofis = veritabanlıKlasör(vtKökü(), "ofis", Anahtar);
        sunucular(klasörler.mid(0, 3) << kayıp << ofis, {1, 3, 5, 8, 9});
        AçıkVeritabanı::ayarla(Veritabanı::OpenDatabase(klasörler[0] + "/Lodra.vtb"));
        ModalTest::sıradaki([&](QDialog* d) {
            liste(d)->setCurrentRow(3);
            düğmeyeBas(d, "SeçilenSunucuyaBağlanDüğmesi");
            QVERIFY(d->isVisible());
            QCOMPARE(MesajKutusuTest::son().metin,
                     QString("Veritabanı dosyası bulunamadı. Lütfen, kontrol edip tekrar "
                             "deneyiniz!"));
            QCOMPARE(MesajKutusuTest::son().simge, QMessageBox::Information);

            // A file that is no database: the common error report.
            QFile::copy(bozukDosyalıKlasör(vtKökü(), "bozuk") + "/Lodra.vtb", kayıp + "/Lodra.vtb");
            düğmeyeBas(d, "SeçilenSunucuyaBağlanDüğmesi");
            QVERIFY(d->isVisible());
            QCOMPARE(MesajKutusuTest::son().başlık, QString("Hata oluştu!"));
            QVERIFY(MesajKutusuTest::son().metin.contains("Hata Kodu: 3031"));

            liste(d)->setCurrentRow(4);
            ModalTest::sıradaki([](QDialog* a) { QTest::keyClick(a, Qt::Key_Escape); });
            düğmeyeBas(d, "SeçilenSunucuyaBağlanDüğmesi");
            QCOMPARE(MesajKutusuTest::son().metin, BüroAnahtarıMetinleri::Girilmedi);
            QCOMPARE(AçıkVeritabanı::al().yol(), klasörler[0] + "/Lodra.vtb");
            QCOMPARE(saklıSunucular().size(), 5);
            QCOMPARE(form->klasörYükleme, 0);

            liste(d)->setCurrentRow(2);
            düğmeyeBas(d, "SeçilenSunucuyaBağlanDüğmesi");
            QVERIFY(!d->isVisible());
        });
        SunucuDeğiştir(form->pencere());
        QCOMPARE(AçıkVeritabanı::al().yol(), klasörler[2] + "/Lodra.vtb");
        QCOMPARE(form->ağaçBoşaltma, 1);
        QCOMPARE(form->klasörYükleme, 1);
        QCOMPARE(form->durum.value(2), BaglantiMetinleri::BağlantıTamam);
        QCOMPARE(AyarDeposu::GetSetting("Ayarlar", "Veritabani"), QString("2"));
        QCOMPARE(
            saklıSunucular(),
            QStringList({"Sunucu-1=" + klasörler[0], "Sunucu-2=" + klasörler[1],
                         "Sunucu-3=" + klasörler[2], "Sunucu-4=" + kayıp, "Sunucu-5=" + ofis}));
        QCOMPARE(form->kapatma, 0);
    }

    // Cancelling keeps the program running while a database is open; without one it ends.
    void changeServerCancelling() {
        sunucular(klasörler.mid(0, 1));
        ModalTest::sıradaki([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        SunucuDeğiştir(form->pencere());
        QCOMPARE(form->kapatma, 1);

        AçıkVeritabanı::ayarla(Veritabanı::OpenDatabase(klasörler[0] + "/Lodra.vtb"));
        ModalTest::sıradaki([](QDialog* d) { düğmeyeBas(d, "VaçgeçDüğmesi"); });
        SunucuDeğiştir(form->pencere());
        QCOMPARE(form->kapatma, 1);
        QCOMPARE(AyarDeposu::GetSetting("Ayarlar", "Veritabani", "yok"), QString("yok"));
    }

    // A server URI loses its password (user part or query, percent-decoded) and nothing
    // else; the keyring keeps a server's password under the URI without it.
    void serverUriPasswordSplit_data() {
        QTest::addColumn<QString>("girilen");
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("parola");
        QTest::newRow("user part")
            << "postgresql://ali:g%C3%BC%40z@sunucu:5432/tarvela?sslmode=verify-full"
            << "postgresql://ali@sunucu:5432/tarvela?sslmode=verify-full"
            << "gü@z";
        QTest::newRow("no user") << "POSTGRES://:p@h/db"
                                 << "POSTGRES://h/db"
                                 << "p";
        QTest::newRow("query") << "postgresql://ali@h/db?sslmode=require&password=a%26b&port=1"
                               << "postgresql://ali@h/db?sslmode=require&port=1"
                               << "a&b";
        QTest::newRow("socket") << "postgresql:///tarvela?host=/run/pg@x"
                                << "postgresql:///tarvela?host=/run/pg@x"
                                << "";
        QTest::newRow("folder") << "/srv/büro:x@y"
                                << "/srv/büro:x@y"
                                << "";
    }
    void serverUriPasswordSplit() {
        QFETCH(QString, girilen);
        QFETCH(QString, adres);
        QFETCH(QString, parola);
        const auto ayrılmış = SunucuAdresi::parolayıAyır(girilen);
        QCOMPARE(ayrılmış.adres, adres);
        QCOMPARE(ayrılmış.parola, parola);
        if (SunucuAdresi::adresMi(girilen)) {
            QCOMPARE(AnahtarDeposu::girişAdı(girilen), adres);
            QCOMPARE(VeritabanıDosyası(girilen), girilen);
        }
    }

    // A URI entry at start-up: a password written into the settings by hand gets in and moves
    // to the keyring; a kept password the server turns down brings the password window once
    // (a wrong one leaves the entry and the server's text, Retry asks again); the password
    // that got in is kept and the next start asks nothing.
    void connectWithServerPassword() {
        const QString adres = "postgresql://ali@sunucu.buro/tarvela?sslmode=verify-full";
        SahteSunucu sunucu{"doğru-Gizli", klasörler[0] + "/Lodra.vtb", {}};
        SunucuAçmaTest::ayarla(std::ref(sunucu));
        AyarDeposu::SaveSetting(
            "Sunucular", "Sunucu-1",
            "postgresql://ali:do%C4%9Fru-Gizli@sunucu.buro/tarvela?sslmode=verify-full");
        ModalTest::sıradaki([](QDialog* d) { denemeyiBekle(d); });
        QVERIFY(VeritabanınaBağlan());
        QCOMPARE(saklıSunucular(), QStringList({"Sunucu-1=" + adres}));
        QCOMPARE(depo->oku(adres), std::optional<QString>("doğru-Gizli"));
        QCOMPARE(sunucu.denemeler, QStringList({adres + "|;Pwd=doğru-Gizli"}));

        sunucu.parola = "yeni-Gizli";
        sunucu.denemeler.clear();
        AçıkVeritabanı::kapat();
        PencereDurumu yanlış;
        ModalTest::sıradaki([&](QDialog* d) {
            ModalTest::sıradaki([](QDialog* p) { parolaYaz(p, "yanlis"); });
            yanlış = denemeyiBekle(d);
            ModalTest::sıradaki([](QDialog* p) { parolaYaz(p, "yeni-Gizli"); });
            düğmeyeBas(d, "YenidenDeneDüğmesi");
        });
        QVERIFY(VeritabanınaBağlan());
        QCOMPARE(yanlış.etiket, QString("Kullanıcı adı veya parola geçersiz."));
        QVERIFY(yanlış.yenidenDeneEtkin && yanlış.açık);
        QCOMPARE(sunucu.denemeler,
                 QStringList({adres + "|;Pwd=doğru-Gizli", adres + "|;Pwd=yanlis",
                              adres + "|;Pwd=doğru-Gizli", adres + "|;Pwd=yeni-Gizli"}));
        QCOMPARE(depo->oku(adres), std::optional<QString>("yeni-Gizli"));
        QCOMPARE(saklıSunucular(), QStringList({"Sunucu-1=" + adres}));
        QVERIFY(MesajKutusuTest::kayıtlar().isEmpty());

        // The next start: the keyring's password, no window; nothing reaches the settings.
        sunucu.denemeler.clear();
        ModalTest::sıradaki([](QDialog* d) { denemeyiBekle(d); });
        QVERIFY(VeritabanınaBağlan());
        QCOMPARE(sunucu.denemeler, QStringList({adres + "|;Pwd=yeni-Gizli"}));
        QCOMPARE(ModalTest::gösterilenler().count("SunucuParolasıFormu"), 2);
        const QByteArray ayarlar = içerik(AyarDeposu::dosyaYolu());
        QVERIFY(ayarlar.contains("sunucu.buro"));
        QVERIFY(!ayarlar.contains("Gizli") && !ayarlar.contains("%C4%9F"));

        // An unreachable server is told and stays for Retry, unlike a folder.
        Veritabanıİç::sonrakiAdımdaHata(HataNo::DiskVeyaAğHatası);
        QString ağ;
        ModalTest::sıradaki([&](QDialog* d) {
            ağ = denemeyiBekle(d).etiket;
            MesajKutusuTest::yanıtla(QMessageBox::Yes);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!VeritabanınaBağlan());
        QCOMPARE(ağ, QString("Ağ bağlantısı kurulamıyor. Lütfen, kontrol edip tekrar deneyiniz!"));
        QCOMPARE(saklıSunucular(), QStringList({"Sunucu-1=" + adres}));
    }

    // The change-server window takes a typed URI: text that is no URI and a server that
    // cannot be reached are told and store nothing; a URI with a password is checked by
    // connecting (with that password), stored and selected without it, its password kept;
    // Connect then opens it from the keyring. A server without a kept password asks for it.
    void changeServerTypedUri() {
        SahteSunucu sunucu{"gizli", klasörler[1] + "/Lodra.vtb", {}};
        SunucuAçmaTest::ayarla(std::ref(sunucu));
        sunucular(klasörler.mid(0, 1));
        const QString adres = "postgresql://ali@sunucu/tarvela";
        ModalTest::sıradaki([&](QDialog* d) {
            auto* kutu = d->findChild<QLineEdit*>("SunucuAdresiKutusu");
            QVERIFY(kutu->geometry().bottom() < d->height());
            QTest::keyClicks(kutu, "//sunucu/tarvela");
            QTest::keyClick(kutu, Qt::Key_Return);
            QCOMPARE(MesajKutusuTest::son().metin, BaglantiMetinleri::AdresGeçersiz);
            kutu->clear();
            QTest::keyClicks(kutu, "postgresql://ali:gizli@sunucu/tarvela");
            Veritabanıİç::sonrakiAdımdaHata(HataNo::DiskVeyaAğHatası);
            düğmeyeBas(d, "AdresEkleDüğmesi");
            QCOMPARE(MesajKutusuTest::son().metin,
                     QString("Ağ bağlantısı kurulamıyor. Lütfen, kontrol edip tekrar deneyiniz!"));
            QCOMPARE(satırlar(d), klasörler.mid(0, 1));
            QCOMPARE(kutu->text(), QString("postgresql://ali:gizli@sunucu/tarvela"));

            QTest::keyClick(kutu, Qt::Key_Return);
            QCOMPARE(satırlar(d), QStringList({klasörler[0], adres}));
            QCOMPARE(seçilen(d), adres);
            QVERIFY(kutu->text().isEmpty());
            QVERIFY(!AçıkVeritabanı::açıkMı());

            // A second server whose password is asked; cancelled, nothing is stored.
            QTest::keyClicks(kutu, "postgresql://veli@sunucu/tarvela");
            ModalTest::sıradaki([](QDialog* p) { QTest::keyClick(p, Qt::Key_Escape); });
            düğmeyeBas(d, "AdresEkleDüğmesi");
            QCOMPARE(MesajKutusuTest::son().metin, SunucuParolasıMetinleri::Girilmedi);
            QCOMPARE(satırlar(d).size(), 2);

            düğmeyeBas(d, "SeçilenSunucuyaBağlanDüğmesi");
            QVERIFY(!d->isVisible());
        });
        SunucuDeğiştir(form->pencere());
        QCOMPARE(saklıSunucular(), QStringList({"Sunucu-1=" + klasörler[0], "Sunucu-2=" + adres}));
        QCOMPARE(AyarDeposu::GetSetting("Ayarlar", "Veritabani"), QString("1"));
        QCOMPARE(depo->oku(adres), std::optional<QString>("gizli"));
        QCOMPARE(AçıkVeritabanı::al().yol(), klasörler[1] + "/Lodra.vtb");
        QCOMPARE(sunucu.denemeler,
                 QStringList({adres + "|;Pwd=gizli", adres + "|;Pwd=gizli",
                              "postgresql://veli@sunucu/tarvela|", adres + "|;Pwd=gizli"}));
    }

    // The office key.
    void keyRulesAndEncryptedLooks() {
        QVERIFY(!BüroAnahtarı::anahtarSorunu(" baslangic-bosluk").isEmpty());
        QVERIFY(!BüroAnahtarı::anahtarSorunu("x'0011223344556677'").isEmpty());
        QVERIFY(BüroAnahtarı::anahtarSorunu("Çağlayan;Adliyesi=2026").isEmpty());

        const QString düz = yeniKlasör(vtKökü(), "duz") + "/Lodra.vtb";
        VeritabanıKurulumu::oluştur(düz, QString()); // a plain, unencrypted database
        QVERIFY(!BüroAnahtarı::şifreliGörünüyor(düz));
        QVERIFY(
            !BüroAnahtarı::şifreliGörünüyor(bozukDosyalıKlasör(vtKökü(), "metin") + "/Lodra.vtb"));
        QVERIFY(
            BüroAnahtarı::şifreliGörünüyor(veritabanlıKlasör(vtKökü(), "sabit") + "/Lodra.vtb"));
    }

    // The tool sets the key; the SQLCipher shell refuses the program's password and reads the
    // file with the office key; denetle names the protection, never the key.
    void toolSetsTheKey() {
        const QString klasör = yeniKlasör(vtKökü(), "arac");
        QString çıktı;
        QCOMPARE(
            araç({"olustur", klasör, "--anahtar-dosyasi", anahtarDosyası("kisa-anahtr")}, &çıktı),
            1);
        QVERIFY(çıktı.contains("en az 12"));
        QVERIFY(!QFile::exists(klasör + "/Lodra.vtb"));
        QCOMPARE(araç({"olustur", klasör, "--ornek", "--klasor", "2", "--is", "17",
                       "--anahtar-dosyasi", anahtarDosyası(Anahtar)}),
                 0);
        const QString dosya = klasör + "/Lodra.vtb";
        QVERIFY(kabuk(dosya, "KMZ1994").contains("file is encrypted or is not a database"));
        QCOMPARE(kabuk(dosya, Anahtar), QString("17"));

        QCOMPARE(araç({"denetle", klasör}, &çıktı), 1);
        QVERIFY(çıktı.contains("büro anahtarıyla korunuyor"));
        // What a killed key change left goes and is named.
        const QString sabit = veritabanlıKlasör(vtKökü(), "sabit");
        QProcess biten;
        biten.start("true");
        QVERIFY(biten.waitForStarted());
        const QString kalan =
            sabit + "/.Lodra.vtb.anahtarlaniyor-" + QString::number(biten.processId());
        QVERIFY(biten.waitForFinished());
        for (const QString& yol : {kalan, kalan + "-journal"})
            QVERIFY(dosyaYaz(yol, "yarim"));
        QCOMPARE(araç({"denetle", sabit}, &çıktı), 0);
        QVERIFY(çıktı.contains("Şifreleme: sabit parola"));
        QVERIFY(çıktı.contains(kalan + "-journal"));
        QCOMPARE(QDir(sabit).entryList(QDir::Files | QDir::Hidden), QStringList({"Lodra.vtb"}));
        // No file: said before any key is asked for.
        QCOMPARE(araç({"anahtar-degistir", yeniKlasör(vtKökü(), "bos")}, &çıktı), 1);
        QVERIFY(çıktı.contains("Veritabanı dosyası bulunamadı"));
    }

    // A stale kept key, a cancelled window and three wrong keys never forget the server; the
    // key typed at last is kept. (Asking once and opening from the keyring at the next start
    // is the keyring test's.)
    void staleOrWrongKeysKeepTheServer() {
        const QString klasör = veritabanlıKlasör(vtKökü(), "ofis", Anahtar);
        const QString dosya = klasör + "/Lodra.vtb";
        AyarDeposu::SaveSetting("Sunucular", "Sunucu-1", klasör);
        depo->yaz(dosya, "eskimis-anahtar-1");
        QString vazgeçildi;
        PencereDurumu üçYanlış;
        QList<MesajKaydı> kutular;
        ModalTest::sıradaki([&](QDialog* d) {
            // The kept key fails; the key window is cancelled (the handler queued below).
            vazgeçildi = denemeyiBekle(d).etiket;
            ModalTest::sıradaki([](QDialog* a) {
                for (const char* yanlış : {"yanlis-anahtar-1", "yanlis-anahtar-2", "yanlis-3xx"})
                    anahtarYaz(a, yanlış);
                QVERIFY(!a->isVisible());
            });
            düğmeyeBas(d, "YenidenDeneDüğmesi");
            üçYanlış = denemeyiBekle(d);
            kutular = MesajKutusuTest::kayıtlar();
            ModalTest::sıradaki([](QDialog* a) { anahtarYaz(a, Anahtar); });
            düğmeyeBas(d, "YenidenDeneDüğmesi");
        });
        ModalTest::sıradaki([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QVERIFY(VeritabanınaBağlan());
        QCOMPARE(vazgeçildi, BüroAnahtarıMetinleri::Girilmedi);
        QCOMPARE(üçYanlış.etiket, BüroAnahtarıMetinleri::ÜçKezYanlış);
        QVERIFY(üçYanlış.yenidenDeneEtkin && üçYanlış.açık);
        // Two "wrong" boxes, the third wrong key closes the window; no error report.
        QCOMPARE(kutular.size(), 2);
        for (const MesajKaydı& kutu : kutular)
            QCOMPARE(kutu.metin, BüroAnahtarıMetinleri::Yanlış);
        QCOMPARE(AyarDeposu::GetSetting("Sunucular", "Sunucu-1"), klasör);
        QCOMPARE(depo->oku(dosya), std::optional(Anahtar));
        QCOMPARE(AçıkVeritabanı::al().yol(), dosya);
    }

    // A rekey keeps every row and the counter; the daily copies follow the new key from the
    // next one on and the tool names the older copies that keep the old one.
    void rekeyKeepsDataAndCopiesFollow() {
        const QString klasör = veritabanlıKlasör(vtKökü(), "degis");
        const QString dosya = klasör + "/Lodra.vtb";
        VeritabanıKurulumu::örnekVeriDoldur(dosya, {3, 40, QDate(2026, 12, 1), 7});
        ProgramSaati::ayarla(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        hamDeyim(dosya, "KMZ1994", "DROP TABLE VeritabaniBilgileri"); // a file of an older tool
        const QString kimlik = [&] {
            auto vt = Veritabanı::OpenDatabase(dosya);
            vt->Execute(Deyim::J10(1));
            return vt->kimlik();
        }();
        const QString ilkKopya = klasör + "/Yedekler/Lodra-2026-12-01.vtb";

        QString çıktı;
        QCOMPARE(
            araç({"anahtar-degistir", klasör, "--yeni-anahtar-dosyasi", anahtarDosyası(Anahtar)},
                 &çıktı),
            0);
        QVERIFY(çıktı.contains("1 kopya eski anahtarla (sabit parola)"));
        QVERIFY(çıktı.contains(ilkKopya));
        QVERIFY(!BüroAnahtarı::açarMı(dosya, "KMZ1994"));
        QCOMPARE(QDir(klasör).entryList(QDir::Files | QDir::Hidden), QStringList({"Lodra.vtb"}));
        // A wrong old key changes nothing.
        const QByteArray önce = içerik(dosya);
        QCOMPARE(araç({"anahtar-degistir", klasör, "--anahtar-dosyasi",
                       anahtarDosyası("yanlis-eski-anahtar"), "--yeni-anahtar-dosyasi",
                       anahtarDosyası("baska-yeni-anahtar")}),
                 1);
        QCOMPARE(içerik(dosya), önce);

        // The counter went along: the copy would have been refused otherwise. The identity
        // (calendar events) went along too.
        auto vt = Veritabanı::anahtarlaAç(dosya, Anahtar);
        QCOMPARE(vt->kimlik(), kimlik);
        ProgramSaati::ayarla(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
        vt->Execute(Deyim::J10(2));
        QCOMPARE(işSayısı(*vt), 40);
        QVERIFY(BüroAnahtarı::açarMı(klasör + "/Yedekler/Lodra-2026-12-02.vtb", Anahtar));
        QVERIFY(BüroAnahtarı::açarMı(ilkKopya, "KMZ1994"));
    }
    // A rekey killed at any moment leaves a whole file under the old key or the new one.
    void rekeyKilledAtRandomMoments() {
        const QString dosya = veritabanlıKlasör(vtKökü(), "kesinti") + "/Lodra.vtb";
        VeritabanıKurulumu::örnekVeriDoldur(dosya, {20, 3000, QDate(2026, 12, 1), 3});
        const QStringList anahtarlar = {"KMZ1994", "Birinci-Anahtar-1", "Ikinci-Anahtar-22"};
        const QStringList dosyalar = {QString(), anahtarDosyası(anahtarlar[1]),
                                      anahtarDosyası(anahtarlar[2])};
        int şimdiki = 0;
        qint64 tamSüre = 0;
        QElapsedTimer süre;
        süre.start();
        for (int tur = 0; tur < 40 && süre.elapsed() < 20000; ++tur) {
            const int hedef = şimdiki == 1 ? 2 : 1;
            QStringList args = {"anahtar-degistir", dosya, "--yeni-anahtar-dosyasi",
                                dosyalar[hedef]};
            if (şimdiki != 0)
                args << "--anahtar-dosyasi" << dosyalar[şimdiki];
            QProcess p;
            QElapsedTimer bir;
            bir.start();
            p.start(araçYolu(), args);
            QVERIFY(p.waitForStarted());
            // The first change runs whole and gives the time the later kills fall within.
            if (tur > 0) {
                QThread::msleep(QRandomGenerator::global()->bounded(int(tamSüre * 6 / 5) + 1));
                p.kill();
            }
            p.waitForFinished(60000);
            if (tur == 0) {
                QCOMPARE(p.exitCode(), 0);
                tamSüre = bir.elapsed();
            }
            const bool eskiyle = BüroAnahtarı::açarMı(dosya, anahtarlar[şimdiki]);
            const bool yeniyle = BüroAnahtarı::açarMı(dosya, anahtarlar[hedef]);
            QVERIFY2(eskiyle != yeniyle, qPrintable(QString("tur %1").arg(tur)));
            if (yeniyle)
                şimdiki = hedef;
            QCOMPARE(VeritabanıKurulumu::denetle(dosya, anahtarlar[şimdiki]), QStringList());
        }
    }
};

TARVELA_TEST_MAIN(BaglantiTest)
#include "BaglantiTest.moc"
