// Itau remittance files of both families written through BOL_GerarRemessa, every record compared
// whole with its table, and the rules of single fields through the layout.

#include <string>
#include <vector>

#include "api/library.h"
#include "banks/itau_ambiente.h"
#include "core/remessa.h"
#include "core/remessa_apoio.h"

namespace tavro::teste_itau {
namespace {

using teste::Brancos;
using teste::ConfereColunas;
using teste::DiretorioTemporario;
using teste::LeBytes;
using teste::LinhasCRLF;
using teste::MensagemDe;
using teste::Zeros;

std::u16string P(std::u16string_view texto, int largura) { return PadRight(texto, largura); }

// --- Whole files through the export -----------------------------------------------------------

TFormatSettings DatasBrasileiras() {
  TFormatSettings fs = BrazilianFormatSettings();
  fs.ShortDateFormat = u"dd/mm/yyyy";
  fs.DateSeparator = u'/';
  return fs;
}

// The host's road: bank, beneficiary, options and titles through the exports, on the library's
// one component; what the exports cannot carry (e-mail, guarantor, your number) is set on that
// component's titles, as the host's own code would through the library's objects.
class ItauRemessa : public ::testing::Test {
 protected:
  ItauRemessa()
      : relogio_(EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)), datas_(DatasBrasileiras()) {}

  void SetUp() override {
    ASSERT_EQ(std::u16string(api::BOL_LimparBoletos()), u"OK");
    ASSERT_EQ(std::u16string(api::BOL_Banco("cobItau", "", "", 0, 0, 0)), u"OK");
    ASSERT_EQ(std::u16string(api::BOL_Cedente("0057", "", "Centro", "tcSimples", "01000-000", "Sao Paulo",
                                              "11.222.333/0001-81", "", "", "", "12345", "8", "", "Av Paulista",
                                              "", "Empresa Teste Ltda", "1000", "tbCliEmite", "", "tctSimples",
                                              "pJuridica", "SP")),
              u"OK");
  }
  void TearDown() override { api::BOL_LimparBoletos(); }

  void Opcoes(const char* layout) {
    ASSERT_EQ(std::u16string(api::BOL_Boleto("", "", dir_.Caminho().c_str(), "", "True", layout, "False",
                                             "ITAU.REM", "", "", 1)),
              u"OK");
  }

  // 1234.56 due 10 April 2024 on wallet 109, with interest, discount, rebate, protest after five
  // days, a second instruction and a 2 per cent fine.
  void TituloCompleto() {
    ASSERT_EQ(std::u16string(api::BOL_NovoTitulo(
                  "15/03/2024", "10/04/2024", "DOC-1", "DM", "atNao", "15/03/2024", "109", "12345678",
                  "Maria da Silva", "123.456.789-09", "Rua das Flores", "100", "Centro", "Sao Paulo", "SP",
                  "01310-100", "Pag\xE1vel em qualquer banco", "11/04/2024", "05/04/2024", "", "15/04/2024", "", "",
                  "", "05", "pFisica", "11/04/2024", 12345600, 4100, 100000, 50000, 20000)),
              u"OK");
    TZuvoTitulo& t = Ultimo();
    t.SetSeuNumero(u"SEU-1");
    t.SetValorIOF(Currency::FromCents(12));
    t.SetValorDesconto2(Currency::FromCents(300));
    t.SetDataDesconto2(EncodeDate(2024, 4, 8));
    TZuvoSacado& s = t.Sacado();
    s.SetComplemento(u"Apto 1");
    s.SetEmail(u"maria@exemplo.com.br");
    TZuvoSacadoAvalista& a = s.SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetCNPJCPF(u"11.444.777/0001-61");
    a.SetNomeAvalista(u"Avalista Comercial Ltda");
    a.SetLogradouro(u"Av Brasil");
    a.SetNumero(u"500");
    a.SetComplemento(u"Sala 2");
    a.SetBairro(u"Jardins");
    a.SetCEP(u"01430-001");
    a.SetCidade(u"Sao Paulo");
    a.SetUF(u"SP");
  }

  // 789.01 due 20 April 2024, a promissory note accepted by a company.
  void TituloSimples(const char* carteira, const char* nossoNumero, const char* mensagem) {
    ASSERT_EQ(std::u16string(api::BOL_NovoTitulo(
                  "15/03/2024", "20/04/2024", "DOC-2", "NP", "atSim", "15/03/2024", carteira, nossoNumero,
                  "Comercio Beta Ltda", "11.444.777/0001-61", "Av Brasil", "500", "Jardins", "Campinas", "SP",
                  "13010-001", "Pag\xE1vel em qualquer banco at\xE9 o vencimento", "21/04/2024", "10/04/2024", "",
                  "30/12/1899", mensagem, "", "", "", "pJuridica", "21/04/2024", 7890100, 0, 0, 0, 0)),
              u"OK");
    Ultimo().SetSeuNumero(u"SEU-2");
  }

  static TZuvoBoleto& Boleto() { return *Initialize().Boleto; }
  static TZuvoTitulo& Ultimo() { return Boleto().ListadeBoletos()[Boleto().ListadeBoletos().Count() - 1]; }

  std::vector<std::u16string> Gerar(int numero) {
    EXPECT_EQ(std::u16string(api::BOL_GerarRemessa(numero)), u"OK");
    std::vector<std::u16string> linhas;
    for (const std::string& l : LinhasCRLF(LeBytes(dir_.U("ITAU.REM")))) linhas.push_back(AnsiToNativeString(l));
    return linhas;
  }

  ScopedClock relogio_;
  ScopedFormatSettings datas_;
  DiretorioTemporario dir_;
};

TEST_F(ItauRemessa, Cnab400ComMultaEmailMensagemETrailer) {
  Opcoes("CNAB400");
  TituloCompleto();
  // The second discount takes the guarantor's field of this family (note 16), which this title
  // fills: ItauRemessaRegras.Cnab400SegundoETerceiroDescontosNoCampoDoAvalista writes it.
  Ultimo().SetValorDesconto2(Currency());
  Ultimo().SetDataDesconto2(0);
  TituloSimples("102", "123", "Pagar somente em dinheiro\r\nn\xE3o receber ap\xF3s 30 dias");
  ASSERT_EQ(std::u16string(api::BOL_NovoTitulo(
                "15/03/2024", "10/04/2024", "DOC-3", "DM", "atNao", "15/03/2024", "109", "4", "Joao Souza",
                "529.982.247-25", "Rua A", "10", "Vila Nova", "Santos", "SP", "11010-000", "", "11/04/2024",
                "05/04/2024", "", "30/12/1899", "", "", "", "", "pFisica", "30/12/1899", 100000, 0, 0, 0, 0)),
            u"OK");

  const std::vector<std::u16string> l = Gerar(9);
  ASSERT_EQ(l.size(), 8u);

  ConfereColunas(l[0], 400,
                 {{1, 11, u"01REMESSA01"},
                  {12, 26, P(u"COBRANCA", 15)},
                  {27, 30, u"0057"},
                  {31, 32, u"00"},
                  {33, 37, u"12345"},
                  {38, 38, u"8"},
                  {39, 46, Brancos(8)},
                  {47, 76, P(u"EMPRESA TESTE LTDA", 30)},
                  {77, 79, u"341"},
                  {80, 94, P(u"BANCO ITAU SA", 15)},
                  {95, 100, u"150324"},
                  {101, 394, Brancos(294)},
                  {395, 400, u"000001"}});

  // Wallet 109: detail 1, fine record 2, e-mail and guarantor record 5. The protest five
  // calendar days after the due date fills the empty first instruction with 34.
  ConfereColunas(l[1], 400,
                 {{1, 1, u"1"},
                  {2, 3, u"02"},
                  {4, 17, u"11222333000181"},
                  {18, 21, u"0057"},
                  {22, 23, u"00"},
                  {24, 28, u"12345"},
                  {29, 29, u"8"},
                  {30, 33, Brancos(4)},
                  {34, 37, u"0000"},
                  {38, 62, P(u"SEU-1", 25)},
                  {63, 70, u"12345678"},
                  {71, 83, Zeros(13)},
                  {84, 86, u"109"},
                  {87, 107, Brancos(21)},
                  {108, 108, u"I"},
                  {109, 110, u"01"},
                  {111, 120, P(u"DOC-1", 10)},
                  {121, 126, u"100424"},
                  {127, 139, u"0000000123456"},
                  {140, 142, u"341"},
                  {143, 147, u"00000"},
                  {148, 149, u"01"},
                  {150, 150, u"N"},
                  {151, 156, u"150324"},
                  {157, 158, u"34"},
                  {159, 160, u"05"},
                  {161, 173, u"0000000000041"},
                  {174, 179, u"050424"},
                  {180, 192, u"0000000001000"},
                  {193, 205, u"0000000000012"},
                  {206, 218, u"0000000000500"},
                  {219, 220, u"01"},
                  {221, 234, u"00012345678909"},
                  {235, 264, P(u"MARIA DA SILVA", 30)},
                  {265, 274, Brancos(10)},
                  {275, 314, P(u"RUA DAS FLORES 100 APTO 1", 40)},
                  {315, 326, P(u"CENTRO", 12)},
                  {327, 334, u"01310100"},
                  {335, 349, P(u"SAO PAULO", 15)},
                  {350, 351, u"SP"},
                  {352, 381, P(u"AVALISTA COMERCIAL LTDA", 30)},
                  {382, 385, Brancos(4)},
                  {386, 391, u"110424"},
                  {392, 393, u"05"},
                  {394, 394, u" "},
                  {395, 400, u"000002"}});
  // The protest code is the record's: the title keeps the host's empty instruction.
  EXPECT_EQ(Boleto().ListadeBoletos()[0].Instrucao1(), u"");

  // Note 36, "A Multa passa a incidir após a data informada": the day before the fine's first day.
  ConfereColunas(l[2], 400,
                 {{1, 1, u"2"},
                  {2, 2, u"2"},
                  {3, 10, u"10042024"},
                  {11, 23, u"0000000000200"},
                  {24, 394, Brancos(371)},
                  {395, 400, u"000003"}});

  ConfereColunas(l[3], 400,
                 {{1, 1, u"5"},
                  {2, 121, P(u"MARIA@EXEMPLO.COM.BR", 120)},
                  {122, 123, u"02"},
                  {124, 137, u"11444777000161"},
                  {138, 177, P(u"AV BRASIL 500 SALA 2", 40)},
                  {178, 189, P(u"JARDINS", 12)},
                  {190, 197, u"01430001"},
                  {198, 212, P(u"SAO PAULO", 15)},
                  {213, 214, u"SP"},
                  {215, 394, Brancos(180)},
                  {395, 400, u"000004"}});

  // Wallet 102: detail 61 and its message record 62 on the next line. The place of payment
  // loses its accents; the message keeps them, and upper-casing leaves accented letters alone.
  ConfereColunas(l[4], 400,
                 {{1, 2, u"61"},
                  {3, 6, u"0057"},
                  {7, 8, u"00"},
                  {9, 13, u"12345"},
                  {14, 14, u"8"},
                  {15, 17, u"102"},
                  {18, 25, u"00000123"},
                  {26, 26, u"3"},
                  {27, 27, u"0"},
                  {28, 31, u"R$  "},
                  {32, 44, u"0000000078901"},
                  {45, 54, P(u"SEU-2", 10)},
                  {55, 60, u"200424"},
                  {61, 62, u"02"},
                  {63, 63, u"A"},
                  {64, 69, u"150324"},
                  {70, 71, u"02"},
                  {72, 86, u"011444777000161"},
                  {87, 116, P(u"COMERCIO BETA LTDA", 30)},
                  {117, 125, Brancos(9)},
                  {126, 165, P(u"AV BRASIL 500 ", 40)},
                  {166, 177, P(u"JARDINS", 12)},
                  {178, 185, u"13010001"},
                  {186, 200, P(u"CAMPINAS", 15)},
                  {201, 202, u"SP"},
                  {203, 232, Brancos(30)},
                  {233, 236, Brancos(4)},
                  {237, 291, P(u"PAGAVEL EM QUALQUER BANCO ATE O VENCIMENTO", 55)},
                  {292, 346, Brancos(55)},
                  {347, 348, u"01"},
                  {349, 363, Zeros(15)},
                  {364, 394, Brancos(31)},
                  {395, 400, u"000005"}});

  ConfereColunas(l[5], 400,
                 {{1, 2, u"62"},
                  {3, 71, P(u"PAGAR SOMENTE EM DINHEIRO", 69)},
                  {72, 140, P(u"NãO RECEBER APóS 30 DIAS", 69)},
                  {141, 209, Brancos(69)},
                  {210, 278, Brancos(69)},
                  {279, 347, Brancos(69)},
                  {348, 394, Brancos(47)},
                  {395, 400, u"000006"}});

  // No fine, no e-mail, no guarantor: the detail alone. The payer's CPF with its kind, 01.
  ConfereColunas(l[6], 400,
                 {{1, 62, u"1" u"02" u"11222333000181" u"0057" u"00" u"12345" u"8" + Brancos(4) + u"0000" +
                              Brancos(25)},
                  {63, 70, u"00000004"},
                  {71, 108, Zeros(13) + u"109" + Brancos(21) + u"I"},
                  {109, 139, u"01" + P(u"DOC-3", 10) + u"100424" u"0000000001000"},
                  {140, 160, u"341" u"00000" u"01" u"N" u"150324" u"00" u"00"},
                  {161, 218, Zeros(13) + u"000000" + Zeros(39)},
                  {219, 234, u"01" u"00052998224725"},
                  {235, 264, P(u"JOAO SOUZA", 30)},
                  {265, 351, Brancos(10) + P(u"RUA A 10 ", 40) + P(u"VILA NOVA", 12) + u"11010000" +
                                 P(u"SANTOS", 15) + u"SP"},
                  {352, 394, Brancos(34) + u"000000" u"00" u" "},
                  {395, 400, u"000007"}});

  EXPECT_EQ(l[7], u"9" + Brancos(393) + u"000008");
}

TEST_F(ItauRemessa, Cnab240UmLoteComSegmentosPQRETrailers) {
  Opcoes("CNAB240");
  TituloCompleto();
  TZuvoTitulo& t = Ultimo();
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnProtestarCorrido);
  t.SetDataBaixa(EncodeDate(2024, 4, 20));
  TituloSimples("104", "1", "");

  const std::vector<std::u16string> l = Gerar(7);
  ASSERT_EQ(l.size(), 10u);

  ConfereColunas(l[0], 240,
                 {{1, 3, u"341"},
                  {4, 7, u"0000"},
                  {8, 8, u"0"},
                  {9, 17, Brancos(9)},
                  {18, 18, u"2"},
                  {19, 32, u"11222333000181"},
                  {33, 52, Brancos(20)},
                  {53, 57, u"00057"},
                  {58, 58, u" "},
                  {59, 70, u"000000012345"},
                  {71, 71, u" "},
                  {72, 72, u"8"},
                  {73, 102, P(u"Empresa Teste Ltda", 30)},
                  {103, 132, P(u"BANCO ITAU SA", 30)},
                  {133, 142, Brancos(10)},
                  {143, 143, u"1"},
                  {144, 151, u"15032024"},
                  {152, 157, u"102030"},
                  {158, 163, u"000007"},
                  {164, 166, u"040"},
                  {167, 171, u"00000"},
                  {172, 225, Brancos(54)},
                  {226, 228, u"000"},
                  {229, 240, Brancos(12)}});

  ConfereColunas(l[1], 240,
                 {{1, 3, u"341"},
                  {4, 7, u"0001"},
                  {8, 8, u"1"},
                  {9, 9, u"R"},
                  {10, 11, u"01"},
                  // "ZEROS 012 013 9(02)".
                  {12, 13, u"00"},
                  {14, 16, u"030"},
                  {17, 17, u" "},
                  {18, 18, u"2"},
                  {19, 33, u"011222333000181"},
                  {34, 53, Brancos(20)},
                  {54, 58, u"00057"},
                  {59, 59, u" "},
                  {60, 71, u"000000012345"},
                  {72, 72, u" "},
                  {73, 73, u"8"},
                  {74, 103, P(u"Empresa Teste Ltda", 30)},
                  {104, 143, Brancos(40)},
                  {144, 183, Brancos(40)},
                  {184, 191, u"00000007"},
                  {192, 199, u"15032024"},
                  {200, 207, u"00000000"},
                  {208, 240, Brancos(33)}});

  // Texts are written as stored: no record of this family is upper-cased.
  ConfereColunas(l[2], 240,
                 {{1, 3, u"341"},
                  {4, 7, u"0001"},
                  {8, 8, u"3"},
                  {9, 13, u"00001"},
                  {14, 14, u"P"},
                  {15, 15, u" "},
                  {16, 17, u"01"},
                  {18, 18, u"0"},
                  {19, 22, u"0057"},
                  {23, 23, u" "},
                  {24, 30, u"0000000"},
                  {31, 35, u"12345"},
                  {36, 36, u" "},
                  {37, 37, u"8"},
                  {38, 40, u"109"},
                  {41, 48, u"12345678"},
                  {49, 49, u"0"},
                  {50, 57, Brancos(8)},
                  {58, 62, u"00000"},
                  {63, 72, P(u"DOC-1", 10)},
                  {73, 77, Brancos(5)},
                  {78, 85, u"10042024"},
                  {86, 100, u"000000000123456"},
                  {101, 105, u"00000"},
                  {106, 106, u"0"},
                  {107, 108, u"01"},
                  {109, 109, u"N"},
                  {110, 117, u"15032024"},
                  // Interest and a discount; the bank's segment P has a zero filler where FEBRABAN's
                  // has their codes.
                  {118, 118, u"0"},
                  {119, 126, u"11042024"},
                  {127, 141, u"000000000000041"},
                  {142, 142, u"0"},
                  {143, 150, u"05042024"},
                  {151, 165, u"000000000001000"},
                  {166, 180, u"000000000000012"},
                  {181, 195, u"000000000000500"},
                  {196, 220, P(u"SEU-1", 25)},
                  {221, 221, u"1"},
                  {222, 223, u"05"},
                  {224, 224, u"1"},
                  {225, 226, u"10"},
                  {227, 239, Zeros(13)},
                  {240, 240, u" "}});

  ConfereColunas(l[3], 240,
                 {{1, 17, u"3410001300002Q 01"},
                  {18, 18, u"1"},
                  {19, 33, u"000012345678909"},
                  {34, 63, P(u"Maria da Silva", 30)},
                  {64, 73, Brancos(10)},
                  {74, 113, P(u"Rua das Flores 100 Apto 1", 40)},
                  {114, 128, P(u"Centro", 15)},
                  {129, 136, u"01310100"},
                  {137, 151, P(u"Sao Paulo", 15)},
                  {152, 153, u"SP"},
                  {154, 154, u"2"},
                  {155, 169, u"011444777000161"},
                  {170, 199, P(u"Avalista Comercial Ltda", 30)},
                  {200, 209, Brancos(10)},
                  {210, 212, u"000"},
                  {213, 240, Brancos(28)}});

  ConfereColunas(l[4], 240,
                 {{1, 17, u"3410001300003R 01"},
                  {18, 18, u"0"},
                  {19, 26, u"08042024"},
                  {27, 41, u"000000000000300"},
                  {42, 42, u"0"},
                  {43, 50, u"00000000"},
                  {51, 65, Zeros(15)},
                  {66, 66, u"2"},
                  {67, 74, u"11042024"},
                  {75, 89, u"000000000000200"},
                  {90, 99, Brancos(10)},
                  {100, 139, Brancos(40)},
                  {140, 199, Brancos(60)},
                  {200, 207, Zeros(8)},
                  {208, 215, Zeros(8)},
                  {216, 216, u" "},
                  {217, 228, Zeros(12)},
                  {229, 230, Brancos(2)},
                  {231, 231, u"0"},
                  {232, 240, Brancos(9)}});

  // The second title numbers its segments after the first one's.
  EXPECT_EQ(Col(l[5], 1, 49), u"3410001300004P 010" u"0057" u" " u"0000000" u"12345" u" " u"8" u"104" u"00000001"
                              u"8");
  EXPECT_EQ(Col(l[5], 78, 117), u"20042024" u"000000000078901" u"00000" u"0" u"02" u"A" u"15032024");
  EXPECT_EQ(Col(l[5], 221, 226), u"0" u"00" u"0" u"00");
  EXPECT_EQ(Col(l[6], 1, 33), u"3410001300005Q 01" u"2" u"011444777000161");
  EXPECT_EQ(Col(l[7], 1, 17), u"3410001300006R 01");
  EXPECT_EQ(Col(l[7], 66, 89), u"0" + Zeros(8) + Zeros(15));

  // Six segments and two titles of 1234.56 and 789.01.
  ConfereColunas(l[8], 240,
                 {{1, 3, u"341"},
                  {4, 7, u"0001"},
                  {8, 8, u"5"},
                  {9, 17, Brancos(9)},
                  {18, 23, u"000008"},
                  {24, 29, u"000002"},
                  {30, 46, u"00000000000202357"},
                  {47, 115, Zeros(69)},
                  {116, 240, Brancos(125)}});
  ConfereColunas(l[9], 240,
                 {{1, 3, u"341"},
                  {4, 7, u"9999"},
                  {8, 8, u"9"},
                  {9, 17, Brancos(9)},
                  {18, 23, u"000001"},
                  {24, 29, u"000010"},
                  {30, 35, u"000000"},
                  {36, 240, Brancos(205)}});
}

// --- Single rules through the layout ---------------------------------------------------------

using ItauRemessaRegras = AmbienteItau;

std::vector<std::u16string> Registros400(TZuvoBancoItau& itau, TZuvoTitulo& t) {
  TStringList lista;
  lista.Add(u"header");
  itau.GerarRegistroTransacao400(t, lista);
  std::vector<std::u16string> r = Itens(lista);
  r.erase(r.begin());
  return r;
}

// The Pix record follows "71 – Entrada Boleto Pix" alone, after the title's other records ("qualquer
// outra ocorrência ... será considerada erro"): a plain entry registers the boleto without it, and
// the wallets without registration, whose "61" record has no movement, never carry it. Record 5
// "não poderá ser utilizado para Boleto Pix".
TEST_F(ItauRemessaRegras, RegistroPixSoComAEntradaDeBoletoPix) {
  Cedente().PIX().Chave = u"pix@empresa.com.br";
  auto pix = [](const char16_t* txId) {
    TZuvoBoletoPIXQRCode q;
    q.Setemv(u"000201");
    q.SettxId(txId);
    return q;
  };
  TZuvoTitulo& boletoPix = Titulo(u"109", u"1");
  boletoPix.SetQrCode(pix(u"Tx01"));
  boletoPix.SetPercentualMulta(2);
  boletoPix.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaHibrido);
  TZuvoTitulo& entrada = Titulo(u"109", u"2");
  entrada.SetQrCode(pix(u"Tx02"));
  TZuvoTitulo& carteira196 = Titulo(u"196", u"3");
  carteira196.SetQrCode(pix(u"Tx03"));

  TStringList lista;
  lista.Add(u"header");
  Itau().GerarRegistroTransacao400(boletoPix, lista);
  Itau().GerarRegistroTransacao400(entrada, lista);
  Itau().GerarRegistroTransacao400(carteira196, lista);
  ASSERT_EQ(lista.Count(), 6);
  EXPECT_EQ(Col(lista[1], 1, 1) + Col(lista[1], 109, 110), u"1" u"71");
  EXPECT_EQ(Col(lista[2], 1, 1), u"2");
  ConfereColunas(lista[3], 400,
                 {{1, 1, u"3"},
                  {2, 78, P(u"PIX@EMPRESA.COM.BR", 77)},
                  {79, 142, P(u"TX01", 64)},
                  {143, 394, Brancos(252)},
                  {395, 400, u"000004"}});
  EXPECT_EQ(Col(lista[4], 1, 1) + Col(lista[4], 109, 110) + Col(lista[4], 395, 400), u"1" u"01" u"000005");
  EXPECT_EQ(Col(lista[5], 1, 2) + Col(lista[5], 395, 400), u"61" u"000006");

  boletoPix.Sacado().SetEmail(u"pagador@exemplo.com.br");
  EXPECT_EQ(MensagemDe([&] { Registros400(Itau(), boletoPix); }),
            u"O BANCO ITAU SA não recebe o e-mail do sacado nem o CNPJ/CPF do sacador avalista (registro 5) com a "
            u"entrada de Boleto Pix (toRemessaHibrido, 71): retire-os ou registre o título com toRemessaRegistrar");
}

TEST_F(ItauRemessaRegras, InstrucaoDeProtestoENegativacao) {
  struct Caso {
    const char* caso;
    const char16_t* instrucao1;
    TZuvoTipoDiasIntrucao tipoDias;
    int diasProtesto;  // days after the due date; 0: no protest date
    int diasNegativacao;
    TZuvoCodigoNegativacao codigo;
    const char16_t* campo157;  // first instruction written
    const char16_t* campo392;  // protest days written
  };
  using enum TZuvoCodigoNegativacao;
  using enum TZuvoTipoDiasIntrucao;
  const Caso casos[] = {
      {"calendar days", u"", diCorridos, 5, 0, cnNenhum, u"34", u"05"},
      {"working days: 12 April is two working days on", u"", diUteis, 2, 0, cnNenhum, u"35", u"02"},
      {"the host's instruction is kept", u"05", diCorridos, 5, 0, cnNenhum, u"05", u"05"},
      {"negative listing", u"", diCorridos, 0, 10, cnNegativar, u"66", u"10"},
      // A date the host forbade asks nothing, where the record asked "34" and "00", a protest two
      // days on (note C).
      {"no protest: no instruction even with a date", u"", diCorridos, 5, 0, cnNaoProtestar, u"00", u"00"},
      {"no negative listing: no instruction even with a date", u"", diCorridos, 0, 10, cnNaoNegativar, u"00", u"00"},
      {"nothing after the due date", u"", diCorridos, 0, 0, cnNenhum, u"00", u"00"},
  };
  for (const Caso& caso : casos) {
    TZuvoTitulo& t = Titulo(u"109", u"1");
    t.SetInstrucao1(caso.instrucao1);
    t.SetCodigoNegativacao(caso.codigo);
    t.SetTipoDiasProtesto(caso.tipoDias);
    if (caso.diasProtesto > 0) t.SetDataProtesto(t.Vencimento() + caso.diasProtesto);
    if (caso.diasNegativacao > 0) t.SetDataNegativacao(t.Vencimento() + caso.diasNegativacao);
    const std::u16string r = Registros400(Itau(), t)[0];
    EXPECT_EQ(Col(r, 157, 158), caso.campo157) << caso.caso;
    EXPECT_EQ(Col(r, 392, 393), caso.campo392) << caso.caso;
    // The code is the record's: the title keeps the host's instruction.
    EXPECT_EQ(t.Instrucao1(), caso.instrucao1) << caso.caso;
  }
}

// Numbers that carry meaning are refused when they do not fit, never cut.
TEST_F(ItauRemessaRegras, NumerosQueNaoCabemSaoRecusados) {
  struct Caso {
    const char* caso;
    void (*ajusta)(TZuvoTitulo&, TZuvoCedente&);
    const char16_t* mensagem;
  };
  const Caso casos[] = {
      {"payer document of 15 digits",
       [](TZuvoTitulo& t, TZuvoCedente&) { t.Sacado().SetCNPJCPF(u"911.222.333/0001-81"); },
       u"CNPJ/CPF do sacado: o valor 911.222.333/0001-81 não cabe nas posições 221 a 234 do registro (14 dígitos)"},
      {"postal code of 9 digits", [](TZuvoTitulo& t, TZuvoCedente&) { t.Sacado().SetCEP(u"01310-1000"); },
       u"CEP do sacado \"01310-1000\" inválido: tem mais de 8 dígitos"},
      {"wallet of 4 characters", [](TZuvoTitulo& t, TZuvoCedente&) { t.SetCarteira(u"A109"); },
       u"Carteira (pCarteira) \"A109\" inválida para o BANCO ITAU SA: deve ter até 3 dígitos"},
      {"instruction of 3 digits", [](TZuvoTitulo& t, TZuvoCedente&) { t.SetInstrucao2(u"123"); },
       u"Instrução 2 \"123\" inválida: deve ter até 2 dígitos"},
      {"account digit of 2 characters", [](TZuvoTitulo&, TZuvoCedente& c) { c.SetContaDigito(u"81"); },
       u"Dígito da conta (pContaDigito) \"81\" inválido para o BANCO ITAU SA: deve ter 1 dígito"},
      {"protest 100 days after the due date",
       [](TZuvoTitulo& t, TZuvoCedente&) { t.SetDataProtesto(t.Vencimento() + 100); },
       u"Dias de protesto: o valor 100 não cabe nas posições 392 a 393 do registro (2 dígitos)"},
      // A write-off date goes as instruction 92 with its days in the same two positions.
      {"write-off 100 days after the due date",
       [](TZuvoTitulo& t, TZuvoCedente&) { t.SetDataBaixa(t.Vencimento() + 100); },
       u"Dias para baixa: o valor 100 não cabe nas posições 392 a 393 do registro (2 dígitos)"},
  };
  for (const Caso& caso : casos) {
    TZuvoTitulo& t = Titulo(u"109", u"1");
    caso.ajusta(t, Cedente());
    EXPECT_EQ(MensagemDe([&] { Registros400(Itau(), t); }), caso.mensagem) << caso.caso;
    Cedente().SetContaDigito(u"8");
  }
}

// The 61 record takes the guarantor's document as digits zero-filled on the left, like every
// number of the record: zeros on its right would make it another document.
TEST_F(ItauRemessaRegras, Registro61DocumentoDoAvalistaSoDigitos) {
  TZuvoTitulo& t = Titulo(u"103", u"1");
  t.Sacado().SacadoAvalista().SetCNPJCPF(u"123.456.789-09");
  EXPECT_EQ(Col(Registros400(Itau(), t)[0], 347, 363), u"01" u"000012345678909");
}

// A message of more than five lines writes the first five.
TEST_F(ItauRemessaRegras, MensagemDeSeisLinhas) {
  TZuvoTitulo& t = Titulo(u"107", u"1");
  t.Mensagem().SetText(u"um\r\ndois\r\ntres\r\nquatro\r\ncinco\r\nseis");
  const std::vector<std::u16string> r = Registros400(Itau(), t);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(Col(r[1], 279, 347), P(u"CINCO", 69));
  EXPECT_EQ(r[1].find(u"SEIS"), std::u16string::npos);
  EXPECT_EQ(Col(r[1], 395, 400), u"000003");
}

// Note 16: the second and third discounts take 352-391 of the detail, "352 a 353: Brancos", their
// dates and amounts, "392 a 394: Brancos"; that is where the guarantor's name, the date of interest
// and the days of a protest, a negative listing or a write-off stand otherwise.
TEST_F(ItauRemessaRegras, Cnab400SegundoETerceiroDescontosNoCampoDoAvalista) {
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetValorDesconto(Currency::FromCents(500));
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  t.SetValorDesconto2(Currency::FromCents(250));
  t.SetDataDesconto2(EncodeDate(2024, 4, 5));
  t.SetValorDesconto3(Currency::FromCents(125));
  t.SetDataDesconto3(EncodeDate(2024, 4, 8));
  t.SetValorMoraJuros(Currency::FromCents(41));
  // A write-off with an instruction of its own term ("03 DEVOLVER APÓS 30 DIAS") needs no days.
  t.SetDataBaixa(t.Vencimento() + 30);
  std::vector<std::u16string> r = Registros400(Itau(), t);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(Col(r[0], 157, 192), u"03" u"00" u"0000000000041" u"010424" u"0000000000500");
  EXPECT_EQ(Col(r[0], 352, 400),
            Brancos(2) + u"050424" u"0000000000250" u"080424" u"0000000000125" + Brancos(3) + u"000002");

  const char16_t* const kDiasEmBranco =
      u"O BANCO ITAU SA não recebe o protesto, a negativação ou a baixa em %d dias junto do segundo ou terceiro "
      u"desconto: os descontos deixam em branco os dias das posições 392 a 393 (nota 16)";
  t.SetDataBaixa(t.Vencimento() + 47);
  EXPECT_EQ(MensagemDe([&] { Registros400(Itau(), t); }), Format(kDiasEmBranco, {47}));
  t.SetDataBaixa(0);
  t.SetDataProtesto(t.Vencimento() + 7);
  EXPECT_EQ(MensagemDe([&] { Registros400(Itau(), t); }), Format(kDiasEmBranco, {7}));
  t.SetDataProtesto(0);
  t.SetDataMoraJuros(t.Vencimento() + 3);
  EXPECT_EQ(MensagemDe([&] { Registros400(Itau(), t); }),
            u"O BANCO ITAU SA não recebe a data dos juros de mora no arquivo de remessa (juros a partir de 13/04/2024): "
            u"o banco cobra os juros a partir do dia seguinte ao vencimento");
  t.SetDataMoraJuros(0);
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista SA");
  EXPECT_EQ(MensagemDe([&] { Registros400(Itau(), t); }),
            u"O BANCO ITAU SA não recebe o sacador avalista junto do segundo ou terceiro desconto: os descontos ocupam "
            u"o campo do avalista (posições 352 a 391, nota 16)");
}

// Note 11: a write-off whose term has an instruction of its own goes beside a protest, whose days
// take 392-393; any other term takes them too, and is refused beside a protest or a negative
// listing. Note A: a protest and a negative listing never go together.
TEST_F(ItauRemessaRegras, Cnab400BaixaProtestoENegativacaoJuntos) {
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetDataProtesto(t.Vencimento() + 7);
  t.SetDataBaixa(t.Vencimento() + 60);
  EXPECT_EQ(Col(Registros400(Itau(), t)[0], 157, 160) + Col(Registros400(Itau(), t)[0], 392, 393),
            u"34" u"17" u"07");
  t.SetDataBaixa(t.Vencimento() + 47);
  EXPECT_EQ(MensagemDe([&] { Registros400(Itau(), t); }),
            u"O BANCO ITAU SA não recebe a baixa em 47 dias junto do protesto ou da negativação: os dias dos dois vão "
            u"nas posições 392 a 393, e a baixa só tem instrução própria em 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, "
            u"60, 90 ou 365 dias");
  t.SetDataProtesto(0);
  EXPECT_EQ(Col(Registros400(Itau(), t)[0], 157, 160) + Col(Registros400(Itau(), t)[0], 392, 393),
            u"92" u"00" u"47");
  t.SetDataBaixa(0);
  t.SetDataProtesto(t.Vencimento() + 7);
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNegativar);
  t.SetDiasDeNegativacao(30);
  EXPECT_EQ(MensagemDe([&] { Registros400(Itau(), t); }),
            u"O BANCO ITAU SA não recebe a negativação junto do protesto: a nota 11 do banco não admite as duas "
            u"instruções no mesmo título");
}

// An instruction after registration asks the bank nothing its code does not: a write-off beside a
// title that still has a protest and a write-off date carries neither ("os demais campos devem ser
// preenchidos com zeros"), a protest carries its term; in both families.
TEST_F(ItauRemessaRegras, InstrucaoSoPedeOQueSeuCodigoPede) {
  struct Caso {
    TZuvoTipoOcorrencia tipo;
    const char16_t* cnab400;  // 109-110, 157-160 and 392-393 of the "1" record
    const char16_t* cnab240;  // 16-17 and 221-226 of segment P
  } casos[] = {
      {TZuvoTipoOcorrencia::toRemessaRegistrar, u"01" u"3417" u"07", u"01" u"1" u"07" u"1" u"60"},
      {TZuvoTipoOcorrencia::toRemessaBaixar, u"02" u"0000" u"00", u"02" u"0" u"00" u"0" u"00"},
      {TZuvoTipoOcorrencia::toRemessaConcederAbatimento, u"04" u"0000" u"00", u"04" u"0" u"00" u"0" u"00"},
      {TZuvoTipoOcorrencia::toRemessaProtestar, u"09" u"3400" u"07", u"09" u"1" u"07" u"0" u"00"},
  };
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetDataProtesto(t.Vencimento() + 7);
  t.SetDataBaixa(t.Vencimento() + 60);
  t.SetValorAbatimento(Currency::FromCents(100));
  for (const Caso& c : casos) {
    t.OcorrenciaOriginal().SetTipo(c.tipo);
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    const std::u16string r = Registros400(Itau(), t)[0];
    EXPECT_EQ(Col(r, 109, 110) + Col(r, 157, 160) + Col(r, 392, 393), c.cnab400) << ToUtf8(EnumName(c.tipo));
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
    const std::u16string p = Itau().GerarRegistroTransacao240(t).substr(0, 240);
    EXPECT_EQ(Col(p, 16, 17) + Col(p, 221, 226), c.cnab240) << ToUtf8(EnumName(c.tipo));
  }
}

// Note 36: the fine "passa a incidir após a data informada", which "deve ser maior ou igual à data
// de vencimento": a fine dated on the due date, or before it, runs from the day after, written as
// the due date; a later one as the day before it.
TEST_F(ItauRemessaRegras, Cnab400DataDaMultaNuncaAntesDoVencimento) {
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetPercentualMulta(2);
  for (const auto& [data, escrita] : {std::pair{EncodeDate(2024, 4, 10), u"10042024"},
                                      {EncodeDate(2024, 4, 2), u"10042024"},
                                      {EncodeDate(2024, 4, 15), u"14042024"}}) {
    t.SetDataMulta(data);
    EXPECT_EQ(Col(Registros400(Itau(), t)[1], 1, 10), u"2" u"2" + std::u16string(escrita));
  }
}

// Note 13: a discount dated after the due date is given by the bank only up to the due date; the
// boleto would promise it to the later day, so both families refuse it.
TEST_F(ItauRemessaRegras, DescontoDepoisDoVencimentoRecusado) {
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetValorDesconto(Currency::FromCents(500));
  for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
    boleto.SetLayoutRemessa(familia);
    const auto escreve = [&] {
      if (familia == TZuvoLayoutRemessa::c400)
        Registros400(Itau(), t);
      else
        Itau().GerarRegistroTransacao240(t);
    };
    t.SetDataDesconto(EncodeDate(2024, 4, 10));
    EXPECT_EQ(MensagemDe(escreve), u"(nenhuma falha)");
    t.SetDataDesconto(EncodeDate(2024, 4, 11));
    EXPECT_EQ(MensagemDe(escreve), u"Data do desconto (pDataDesconto) 11/04/2024 depois do vencimento 10/04/2024: o "
                                   u"BANCO ITAU SA concede o desconto até o vencimento, e o boleto o daria até mais "
                                   u"tarde");
  }
}

// --- CNAB 240 rules ----------------------------------------------------------------------------

std::vector<std::u16string> Segmentos(TZuvoBancoItau& itau, TZuvoTitulo& t) {
  std::vector<std::u16string> out(1);
  const std::u16string texto = itau.GerarRegistroTransacao240(t);
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
      out.emplace_back();
      ++i;
    } else {
      out.back().push_back(texto[i]);
    }
  }
  return out;
}

TEST_F(ItauRemessaRegras, Cnab240SegmentoRSoParaRegistro) {
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  TZuvoTitulo& baixa = Titulo(u"109", u"1");
  baixa.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaBaixar);
  TZuvoTitulo& registro = Titulo(u"109", u"2");

  const std::vector<std::u16string> a = Segmentos(Itau(), baixa);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(Col(a[0], 9, 17), u"00001P 02");
  EXPECT_EQ(Col(a[1], 9, 17), u"00002Q 02");
  const std::vector<std::u16string> b = Segmentos(Itau(), registro);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(Col(b[2], 9, 17), u"00005R 01");
  EXPECT_EQ(Itau().QtdRegsLote(), 5);
  EXPECT_EQ(Itau().QtdRegsCobranca(), 2);

  // The trailer closes the batch: the counters are zero again.
  TStringList lista;
  Itau().GerarRegistroTrailler240(lista);
  EXPECT_EQ(Itau().QtdRegsLote(), 0);
  EXPECT_EQ(Itau().QtdRegsCobranca(), 0);
  EXPECT_EQ(Itau().VlrRegsCobranca(), Currency());
}

// The second and third discounts with dates of their own, so that a column written from the other
// discount fails: segment R 19-26 and 27-41 the second, 43-50 and 51-65 the third.
TEST_F(ItauRemessaRegras, Cnab240SegundoETerceiroDescontos) {
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetValorDesconto2(Currency::FromCents(250));
  t.SetDataDesconto2(EncodeDate(2024, 3, 5));
  t.SetValorDesconto3(Currency::FromCents(125));
  t.SetDataDesconto3(EncodeDate(2024, 3, 8));
  const std::vector<std::u16string> s = Segmentos(Itau(), t);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(Col(s[2], 18, 65), u"0" u"05032024" u"000000000000250" u"0" u"08032024" u"000000000000125");
  // Without its amount a discount's date is not sent.
  t.SetValorDesconto3(Currency());
  EXPECT_EQ(Col(Segmentos(Itau(), t)[2], 42, 65), u"0" u"00000000" u"000000000000000");
}

TEST_F(ItauRemessaRegras, Cnab240BaixaProtestoCepEMultaSemData) {
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetDataBaixa(t.Vencimento() + 10);
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNaoProtestar);
  t.SetDataProtesto(t.Vencimento() + 5);
  t.SetPercentualMulta(2.5);
  // A postal code typed with its hyphen reaches the bank as its eight digits.
  t.Sacado().SetCEP(u"01310-100");
  std::vector<std::u16string> s = Segmentos(Itau(), t);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(Col(s[0], 221, 226), u"3" u"00" u"1" u"10");
  EXPECT_EQ(Col(s[1], 129, 136), u"01310100");
  // A fine without a date of its own applies from the day after the due date.
  EXPECT_EQ(Col(s[2], 66, 89), u"2" u"11042024" u"000000000000250");

  t.SetDataBaixa(0);
  t.SetMultaValorFixo(true);
  t.SetDataMulta(EncodeDate(2024, 4, 15));
  s = Segmentos(Itau(), t);
  EXPECT_EQ(Col(s[0], 224, 226), u"0" u"00");
  EXPECT_EQ(Col(s[2], 66, 89), u"1" u"15042024" u"000000000000250");

  // A write-off 100 days after the due date does not fit the two digits of the field.
  t.SetDataBaixa(t.Vencimento() + 100);
  EXPECT_EQ(MensagemDe([&] { Segmentos(Itau(), t); }),
            u"Dias para baixa: o valor 100 não cabe nas posições 225 a 226 do registro (2 dígitos)");
  // The refused title moved no counter.
  EXPECT_EQ(Itau().QtdRegsLote(), 6);
}

// Each movement with the records its manual allows after it: the fine's record (type 2) only after
// the entry, the change of the fine (49) and the entry of a Boleto Pix (71); segment R of the CNAB
// 240 only after the entry, the change of other data (31) and 49.
TEST_F(ItauRemessaRegras, RegistrosQueCadaMovimentoAdmite) {
  using enum TZuvoTipoOcorrencia;
  struct Caso {
    TZuvoTipoOcorrencia tipo;
    const char16_t* registros400;  // column 1 of each record of the title
    const char16_t* segmentos240;  // column 14 of each segment; none where the family has no code
  } casos[] = {
      {toRemessaRegistrar, u"12", u"PQR"},       {toRemessaBaixar, u"1", u"PQ"},
      {toRemessaConcederAbatimento, u"1", u"PQ"}, {toRemessaAlterarVencimento, u"1", u"PQ"},
      {toRemessaAlterarMulta, u"12", u"PQR"},    {toRemessaAlterarOutrosDados, u"1", u"PQR"},
      {toRemessaHibrido, u"12", nullptr},
  };
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetPercentualMulta(2);
  t.SetValorAbatimento(Currency::FromCents(100));
  for (const Caso& c : casos) {
    t.OcorrenciaOriginal().SetTipo(c.tipo);
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    std::u16string tipos;
    for (const std::u16string& r : Registros400(Itau(), t)) tipos += r.substr(0, 1);
    EXPECT_EQ(tipos, c.registros400) << ToUtf8(EnumName(c.tipo));
    if (!c.segmentos240) continue;
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
    std::u16string segmentos;
    for (const std::u16string& r : Segmentos(Itau(), t)) segmentos += r.substr(13, 1);
    EXPECT_EQ(segmentos, c.segmentos240) << ToUtf8(EnumName(c.tipo));
  }
}

// Note C: a protest asked with "'00' no campo prazo" starts "02 dias (corridos) após o vencimento".
// A protest instruction of a title without its days writes that term, a protest in two calendar
// days, so that the record says what the bank does; with the title's days, those.
TEST_F(ItauRemessaRegras, ProtestoSemDiasComOPrazoDoBanco) {
  using enum TZuvoTipoOcorrencia;
  TZuvoTitulo& t = Titulo(u"109", u"1");
  for (const TZuvoTipoOcorrencia tipo : {toRemessaProtestar, toRemessaProtestoFinsFalimentares, toRemessaProtestarUrgente}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const std::u16string r = Registros400(Itau(), t)[0];
    EXPECT_EQ(Col(r, 157, 160) + Col(r, 392, 393), u"3400" u"02") << ToUtf8(EnumName(tipo));
  }
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  // The host's "do not protest" does not withdraw the instruction it sends.
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNaoProtestar);
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(Col(Segmentos(Itau(), t)[0], 16, 17) + Col(Segmentos(Itau(), t)[0], 221, 223), u"09" u"1" u"02");
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNenhum);
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  t.SetDiasDeProtesto(4);
  EXPECT_EQ(Col(Segmentos(Itau(), t)[0], 221, 223), u"2" u"04");
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(Col(Registros400(Itau(), t)[0], 157, 160) + Col(Registros400(Itau(), t)[0], 392, 393), u"3500" u"04");
}

// Note 27: the cancellation of an instruction (35) and the refusal of the payer's allegation (38)
// carry its code, at 34-37 of the CNAB 400 detail and at 200-207 of the CNAB 240 segment R (note E).
// No field of a title holds it: refused naming it and its columns, never read from the title's
// registration instructions, which the bank would take for another code.
TEST_F(ItauRemessaRegras, CancelamentoDeInstrucaoERecusaDeAlegacaoPedemSeuCodigo) {
  using enum TZuvoTipoOcorrencia;
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetInstrucao1(u"05");
  t.OcorrenciaOriginal().SetTipo(toRemessaCancelarInstrucao);
  EXPECT_EQ(MensagemDe([&] { Itau().ValidarInstrucaoRemessa(t, TZuvoLayoutRemessa::c400); }),
            u"A instrução toRemessaCancelarInstrucao leva ao BANCO ITAU SA o código da instrução que cancela "
            u"(posições 34 a 37), e nenhum campo do título o informa");
  t.OcorrenciaOriginal().SetTipo(toRemessaRecusaAlegacaoPagador);
  EXPECT_EQ(MensagemDe([&] { Itau().ValidarInstrucaoRemessa(t, TZuvoLayoutRemessa::c240); }),
            u"A instrução toRemessaRecusaAlegacaoPagador leva ao BANCO ITAU SA o código da alegação do pagador que "
            u"recusa (segmento R, posições 200 a 207), e nenhum campo do título o informa");
}

// An instruction that takes something away asks it alone, never refused for what the title still
// carries: the waiver of interest (47) writes no interest beside it; the exclusion of the guarantor
// (41, CNAB 240) names none in segment Q.
TEST_F(ItauRemessaRegras, DispensaDeJurosEExclusaoDoAvalistaSemOQueTiram) {
  using enum TZuvoTipoOcorrencia;
  TZuvoTitulo& t = Titulo(u"109", u"1");
  t.SetValorMoraJuros(Currency::FromCents(41));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.OcorrenciaOriginal().SetTipo(toRemessaDispensarJuros);
  EXPECT_EQ(MensagemDe([&] { Itau().ValidarInstrucaoRemessa(t, TZuvoLayoutRemessa::c400); }), u"(nenhuma falha)");
  const std::u16string r = Registros400(Itau(), t)[0];
  EXPECT_EQ(Col(r, 109, 110) + Col(r, 161, 173) + Col(r, 386, 391), u"47" + Zeros(13) + Zeros(6));

  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  TZuvoSacadoAvalista& avalista = t.Sacado().SacadoAvalista();
  avalista.SetPessoa(TZuvoPessoa::pJuridica);
  avalista.SetCNPJCPF(u"45.723.174/0001-10");
  avalista.SetNomeAvalista(u"Avalista QZ");
  t.OcorrenciaOriginal().SetTipo(toRemessaExcluirSacadorAvalista);
  EXPECT_EQ(MensagemDe([&] { Itau().ValidarInstrucaoRemessa(t, TZuvoLayoutRemessa::c240); }), u"(nenhuma falha)");
  EXPECT_EQ(Col(Segmentos(Itau(), t)[1], 154, 199), u"0" + Zeros(15) + Brancos(30));
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  EXPECT_EQ(Col(Segmentos(Itau(), t)[1], 154, 199), u"2" u"045723174000110" + P(u"Avalista QZ", 30));
}

TEST_F(ItauRemessaRegras, EspecieDoDocumentoPorFamilia) {
  struct Caso {
    const char16_t* especie;
    const char16_t* cnab240;
    const char16_t* cnab400;
  };
  // "!": a kind the family's table does not hold, refused naming the argument. 99 "DIVERSOS" and
  // 18 "BOLETO PROPOSTA" are the manuals' own.
  const Caso casos[] = {
      {u"DM", u"01", u"01"},  {u"NP", u"02", u"02"},  {u"NS", u"03", u"03"},  {u"ME", u"04", u"04"},
      {u"RC", u"05", u"05"},  {u"CTR", u"06", u"!"},  {u"CT", u"!", u"06"},   {u"CSG", u"07", u"!"},
      {u"CS", u"!", u"07"},   {u"DS", u"08", u"08"},  {u"LC", u"09", u"09"},  {u"ND", u"13", u"13"},
      {u"DD", u"15", u"15"},  {u"EC", u"16", u"16"},  {u"CPS", u"17", u"!"},  {u"PS", u"!", u"17"},
      {u"BDP", u"18", u"18"}, {u"18", u"18", u"18"},  {u"DV", u"99", u"99"},  {u"99", u"99", u"99"},
      {u"XX", u"!", u"!"},    {u"dm", u"01", u"01"},  {u" DM ", u"01", u"01"}, {u"", u"!", u"!"},
      {u"Duplicata", u"!", u"!"}, {u"17", u"17", u"17"},
  };
  TZuvoTitulo& t = Titulo(u"109", u"1");
  const auto codigo = [&](TZuvoLayoutRemessa familia) {
    boleto.SetLayoutRemessa(familia);
    const std::u16string m = teste::MensagemDe([&] { Itau().DefineEspecieDoc(t); });
    return m.starts_with(u"Espécie do documento (pEspecieDoc)") ? std::u16string(u"!") : Itau().DefineEspecieDoc(t);
  };
  for (const Caso& caso : casos) {
    t.SetEspecieDoc(caso.especie);
    EXPECT_EQ(codigo(TZuvoLayoutRemessa::c240), caso.cnab240) << ToUtf8(caso.especie);
    EXPECT_EQ(codigo(TZuvoLayoutRemessa::c400), caso.cnab400) << ToUtf8(caso.especie);
  }
}

TEST_F(ItauRemessaRegras, TipoDoSacado) {
  TZuvoTitulo& t = Titulo(u"109", u"1");
  for (auto [pessoa, codigo] : {std::pair{TZuvoPessoa::pFisica, u"1"}, std::pair{TZuvoPessoa::pJuridica, u"2"},
                                std::pair{TZuvoPessoa::pOutras, u"9"}, std::pair{TZuvoPessoa::pNenhum, u"9"}}) {
    t.Sacado().SetPessoa(pessoa);
    EXPECT_EQ(Itau().DefineTipoSacado(t), codigo);
  }
}

}  // namespace
}  // namespace tavro::teste_itau
