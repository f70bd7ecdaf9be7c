// The instructions after registration of ABC Brasil, BTG Pactual, C6, Pefisa, Rendimento, Fibra,
// Original, Industrial do Brasil, Daycoval, Inter, BS2 and Votorantim, through the C++ facade: each
// bank's movement table against the one typed from its manual in leitura_digitais.cpp, and what
// their records write beside an instruction (the protest it orders or withdraws, the message lines
// that go with a registration only); the first day a charge dated on the due date is written as.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "support/arquivos.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoTipoCobranca;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;

constexpr Leiaute kLeiautes[] = {
    {cobBancoABCBrasil, c400}, {cobBancoABCBrasil, c240}, {cobBTGPactual, c240},         {cobBancoC6, c400},
    {cobBancoPefisa, c400},    {cobBancoRendimento, c400}, {cobBancoFibra, c400},        {cobBancoOriginal, c400},
    {cobBancoIndustrialBrasil, c400}, {cobDaycoval, c400}, {cobBancoInter, c400},        {cobBS2, c400},
    {cobBancoVotorantim, c400},
};

// A component of the layout with one title due on 10/09/2026, made by `ajusta`; the remittance, or
// "!" and its refusal.
template <typename Ajuste>
std::string Remessa(Leiaute l, Ajuste ajusta) {
  const AjusteLayout ajuste = AjusteDe(l.banco);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(l.banco);
  boleto.SetLayoutRemessa(l.familia);
  CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
  boleto.Cedente().SetModalidade(u"1");
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
  ajusta(t);
  try {
    std::ostringstream saida;
    boleto.GerarRemessaStream(1, saida);
    return saida.str();
  } catch (const Exception& e) {
    return "!" + ToUtf8(e.Message());
  }
}

// The first line of the remittance whose column `coluna` holds `valor` (14 for a CNAB 240 segment,
// 1 for a CNAB 400 record), past the headers.
std::string Registro(const std::string& remessa, int coluna, char valor) {
  const std::vector<std::string> linhas = LinhasDoTexto(remessa);
  for (size_t i = 1; i < linhas.size(); ++i)
    if (static_cast<int>(linhas[i].size()) >= coluna && linhas[i][coluna - 1] == valor &&
        (coluna != 14 || linhas[i][7] == '3'))
      return linhas[i];
  return {};
}

// The codes of a manual's table whose datum the record has no field for ("code=-" in the reading
// table): the layout has them, and refuses the instruction naming what it would change.
struct SemCampoDoDado {
  Leiaute leiaute;
  TZuvoTipoOcorrencia tipo;
  const char* codigo;
  const char* dado;
};
constexpr SemCampoDoDado kSemCampoDoDado[] = {
    {{cobBancoVotorantim, c400}, toRemessaAlteracaoPercentualParaMinimo, "12", "o percentual mínimo de pagamento"},
    {{cobBancoVotorantim, c400}, toRemessaAlteracaoPercentualParaMaximo, "13", "o percentual máximo de pagamento"},
    {{cobBancoVotorantim, c400}, toRemessaAlteracaoPercentualParaMinimoMaximo, "14",
     "os percentuais mínimo e máximo de pagamento"},
    {{cobBancoVotorantim, c400}, toRemessaAlteracaoQuantidadeParcela, "15", "a quantidade de parcelas"},
    {{cobBTGPactual, c240}, toRemessaAlterarPrazoLimiteRecebimento, "19", "a data limite de pagamento"},
    {{cobBTGPactual, c240}, toRemessaAlterarDadosRateioCredito, "33", "os dados do rateio de crédito"},
    {{cobBTGPactual, c240}, toRemessaAlterarContratoCobran, "44", "o contrato de cobrança"},
    {{cobBTGPactual, c240}, toRemessaNegativacaoSemProtesto, "45", "os dias de negativação"},
    {{cobBTGPactual, c240}, toRemessaAlterarValorMinimo, "48", "o valor mínimo de pagamento"},
};

const SemCampoDoDado* SemCampo(Leiaute l, TZuvoTipoOcorrencia tipo, int codigo = -1) {
  for (const SemCampoDoDado& s : kSemCampoDoDado)
    if (s.leiaute.banco == l.banco && s.leiaute.familia == l.familia &&
        (s.tipo == tipo || std::stoi(s.codigo) == codigo))
      return &s;
  return nullptr;
}

// Every kind of the component has the code the manual gives it, or is refused naming it and the
// bank; every code reads back as the first kind the manual gives it, a code it has none for as a
// registration. A swap of two rows of a layout's table fails here.
TEST(InstrucoesDigitais, CodigosDeRemessaDoManualLinhaALinha) {
  for (const Leiaute l : kLeiautes) {
    const Leitura* leitura = LeituraDe(l.banco, l.familia);
    ASSERT_NE(leitura, nullptr) << NomeDe(l);
    const auto manual = Movimentos(*leitura);
    ASSERT_FALSE(manual.empty()) << NomeDe(l);
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(l.banco);
    boleto.SetLayoutRemessa(l.familia);
    TZuvoBanco& banco = boleto.Banco();
    const std::string familia = l.familia == c400 ? " CNAB 400" : " CNAB 240";
    for (size_t k = 0; k <= static_cast<size_t>(toRemessaHibrido); ++k) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(k);
      const std::string nome = ToUtf8(EnumName(tipo));
      std::string codigo;
      for (const auto& [c, t] : manual)
        if (t == tipo && codigo.empty()) codigo = c;
      if (const SemCampoDoDado* sem = SemCampo(l, tipo)) codigo = sem->codigo;
      try {
        const std::string escrito = ToUtf8(banco.TipoOcorrenciaToCodRemessa(tipo));
        EXPECT_EQ(escrito, codigo) << NomeDe(l) << ", " << nome;
      } catch (const Exception& e) {
        EXPECT_TRUE(codigo.empty()) << NomeDe(l) << ", " << nome << ": o manual dá " << codigo;
        EXPECT_EQ(ToUtf8(e.Message()).rfind("O " + ToUtf8(banco.Nome()) + " não recebe a instrução " + nome +
                                                " no arquivo de remessa" + familia,
                                            0),
                  0u)
            << ToUtf8(e.Message());
      }
    }
    for (int codigo = 0; codigo <= 99; ++codigo) {
      const SemCampoDoDado* sem = SemCampo(l, toRemessaRegistrar, codigo);
      TZuvoTipoOcorrencia esperado = sem ? sem->tipo : toRemessaRegistrar;
      bool achado = sem != nullptr;
      for (const auto& [c, t] : manual)
        if (!achado && std::stoi(c) == codigo) {
          esperado = t;
          achado = true;
        }
      EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(codigo), esperado) << NomeDe(l) << ", código " << codigo;
    }
  }
}

// Those codes are refused naming the instruction and what it would change, where the bank's table
// has them, never as an instruction the bank does not take.
TEST(InstrucoesDigitais, InstrucaoSemCampoParaOQueMudaRecusadaNomeandoODado) {
  for (const SemCampoDoDado& s : kSemCampoDoDado) {
    const std::string r = Remessa(s.leiaute, [&s](TZuvoTitulo& t) {
      t.OcorrenciaOriginal().SetTipo(s.tipo);
      t.SetDataLimitePagto(EncodeDate(2026, 9, 30));
      t.SetValorMinPagamento(Currency::FromCents(50000));
    });
    const std::string onde = NomeDe(s.leiaute) + ", " + ToUtf8(EnumName(s.tipo));
    EXPECT_TRUE(r.starts_with("!" "A instrução " + ToUtf8(EnumName(s.tipo))) &&
                r.find(s.dado) != std::string::npos && r.find("não tem campo para isso") != std::string::npos)
        << onde << ": " << r.substr(0, 300);
  }
}

// The records of these banks have no field for a message: its lines are printed on the boleto
// only, and the title goes to the bank as it would without them.
TEST(InstrucoesDigitais, LinhasDeMensagemSemCampoSoImpressas) {
  for (const Leiaute l : {Leiaute{cobBS2, c400}, Leiaute{cobBancoIndustrialBrasil, c400}, Leiaute{cobBancoVotorantim, c400}}) {
    const std::string sem = Remessa(l, [](TZuvoTitulo&) {});
    const std::string com = Remessa(l, [](TZuvoTitulo& t) {
      t.Mensagem().Add(u"PRIMEIRAQZ");
      t.Mensagem().Add(u"SEGUNDAQZ");
    });
    ASSERT_FALSE(com.starts_with("!")) << NomeDe(l) << ": " << com;
    EXPECT_EQ(com, sem) << NomeDe(l);
  }
}

// "O registro de mensagens deve vir acompanhado do respectivo registro de entrada de título": the
// message record follows a registration, never an instruction.
TEST(InstrucoesDigitais, RegistroDeMensagensSoComAEntrada) {
  for (const TZuvoTipoCobranca banco : {cobBancoRendimento, cobBancoFibra}) {
    auto comMensagem = [](TZuvoTipoOcorrencia tipo) {
      return [tipo](TZuvoTitulo& t) {
        t.Mensagem().Add(u"PRIMEIRAQZ");
        t.OcorrenciaOriginal().SetTipo(tipo);
      };
    };
    const std::string entrada = Remessa({banco, c400}, comMensagem(toRemessaRegistrar));
    const std::string baixa = Remessa({banco, c400}, comMensagem(toRemessaBaixar));
    const std::string nome = ToUtf8(EnumName(banco));
    EXPECT_NE(Registro(entrada, 1, '2').find("PRIMEIRAQZ"), std::string::npos) << nome << "\n" << entrada;
    ASSERT_FALSE(baixa.starts_with("!")) << nome << ": " << baixa;
    EXPECT_EQ(Registro(baixa, 1, '2'), "") << nome << "\n" << baixa;
    EXPECT_EQ(Registro(baixa, 1, '1').substr(108, 2), "02") << nome;
  }
}

// Where the protest goes in an instruction field with its days, a protest order without a protest
// date would ask a protest in no days (or, as BTG's and ABC's "3", ask none): it is refused naming
// the protest date and the columns.
TEST(InstrucoesDigitais, ProtestoSemDiasRecusadoNomeandoAsColunas) {
  struct Caso {
    Leiaute leiaute;
    TZuvoTipoOcorrencia tipo;
    const char* colunas;
  };
  const Caso casos[] = {
      {{cobBancoRendimento, c400}, toRemessaProtestar, "157 a 158 e 392 a 393"},
      {{cobBancoFibra, c400}, toRemessaProtestar, "157 a 158 e 392 a 393"},
      {{cobBancoIndustrialBrasil, c400}, toRemessaProtestar, "157 a 158 e 392 a 393"},
      {{cobDaycoval, c400}, toRemessaProtestar, "392 a 393"},
      {{cobBancoC6, c400}, toRemessaProtestar, "157 a 160 e 392 a 393"},
      {{cobBancoPefisa, c400}, toRemessaProtestar, "157 a 160 e 392 a 393"},
      {{cobBancoABCBrasil, c400}, toRemessaProtestar, "157 a 160 e 392 a 393"},
      {{cobBancoABCBrasil, c240}, toRemessaProtestar, "221 a 223 do segmento P"},
      {{cobBTGPactual, c240}, toRemessaProtestar, "221 a 223 do segmento P"},
      {{cobBTGPactual, c240}, toRemessaProtestoFinsFalimentares, "221 a 223 do segmento P"},
  };
  for (const Caso& c : casos) {
    const std::string r = Remessa(c.leiaute, [&c](TZuvoTitulo& t) { t.OcorrenciaOriginal().SetTipo(c.tipo); });
    const std::string onde = NomeDe(c.leiaute) + ", " + ToUtf8(EnumName(c.tipo));
    EXPECT_TRUE(r.starts_with("!") && r.find(ToUtf8(EnumName(c.tipo))) != std::string::npos &&
                r.find("pDataProtesto") != std::string::npos &&
                r.find(std::string("posições ") + c.colunas) != std::string::npos)
        << onde << ": " << r.substr(0, 300);
  }
}

// An instruction that withdraws or forbids the protest, or writes the title off, to a title
// registered with a protest date: written, its instruction fields asking no protest, where they
// were refused for the protest the registration carried.
TEST(InstrucoesDigitais, SemProtestoAoLadoDeQuemODispensa) {
  struct Caso {
    Leiaute leiaute;
    TZuvoTipoOcorrencia tipo;
    int coluna;  // 14 for a CNAB 240 segment, 1 for a CNAB 400 record
    char registro;
    int ini, fim;
    const char* esperado;
  };
  const Caso casos[] = {
      {{cobBancoRendimento, c400}, toRemessaNaoProtestar, 1, '1', 157, 158, "10"},
      {{cobBancoRendimento, c400}, toRemessaNaoProtestar, 1, '1', 392, 393, "00"},
      {{cobBancoFibra, c400}, toRemessaBaixar, 1, '1', 157, 158, "10"},
      {{cobBancoFibra, c400}, toRemessaBaixar, 1, '1', 392, 393, "00"},
      {{cobBancoIndustrialBrasil, c400}, toRemessaNaoProtestar, 1, '1', 157, 158, "10"},
      {{cobBancoIndustrialBrasil, c400}, toRemessaNaoProtestar, 1, '1', 392, 393, "00"},
      {{cobDaycoval, c400}, toRemessaNaoProtestar, 1, '1', 392, 393, "00"},
      {{cobBancoC6, c400}, toRemessaNaoProtestar, 1, '1', 157, 160, "0000"},
      {{cobBancoC6, c400}, toRemessaNaoProtestar, 1, '1', 392, 393, "00"},
      {{cobBancoPefisa, c400}, toRemessaCancelarInstrucaoProtesto, 1, '1', 157, 160, "0000"},
      {{cobBancoABCBrasil, c400}, toRemessaNaoProtestar, 1, '1', 157, 160, "0000"},
      {{cobBancoABCBrasil, c400}, toRemessaNaoProtestar, 1, '1', 392, 393, "00"},
      {{cobBancoABCBrasil, c240}, toRemessaSustarProtestoBaixarTitulo, 14, 'P', 221, 223, "300"},
      {{cobBTGPactual, c240}, toRemessaCancelarInstrucaoProtesto, 14, 'P', 221, 223, "300"},
      {{cobBancoVotorantim, c400}, toRemessaNaoProtestar, 1, '1', 124, 127, "0000"},
      {{cobBancoVotorantim, c400}, toRemessaNaoProtestar, 1, '1', 375, 376, "00"},
  };
  for (const Caso& c : casos) {
    const std::string r = Remessa(c.leiaute, [&c](TZuvoTitulo& t) {
      t.OcorrenciaOriginal().SetTipo(c.tipo);
      t.SetDataProtesto(EncodeDate(2026, 9, 17));
    });
    const std::string onde = NomeDe(c.leiaute) + ", " + ToUtf8(EnumName(c.tipo));
    ASSERT_FALSE(r.starts_with("!")) << onde << ": " << r;
    const std::string linha = Registro(r, c.coluna, c.registro);
    ASSERT_GE(linha.size(), static_cast<size_t>(c.fim)) << onde << "\n" << r;
    EXPECT_EQ(linha.substr(c.ini - 1, c.fim - c.ini + 1), c.esperado) << onde;
  }
}

// The optional records (the guarantor's, the invoices', the messages') hold digits in every column
// their manuals picture as numbers, as the detail does: the contracts' titles carry none of them.
TEST(InstrucoesDigitais, RegistrosOpcionaisComAsFigurasDoManual) {
  struct Caso {
    Leiaute leiaute;
    bool avalista;      // the guarantor's document, name and address
    bool nomeAvalista;  // its name alone
    int notas;
    bool mensagens;
    const char16_t* carteira;  // nullptr: the layout's test wallet
    const char* registros;     // the records that must be there: CNAB 400 types, CNAB 240 segments
  };
  const Caso casos[] = {
      {{cobBancoRendimento, c400}, true, false, 0, true, nullptr, "125"},
      {{cobBancoFibra, c400}, true, false, 4, true, nullptr, "1245"},
      {{cobBancoIndustrialBrasil, c400}, true, false, 4, false, nullptr, "145"},
      {{cobDaycoval, c400}, false, true, 2, true, nullptr, "124"},
      {{cobBS2, c400}, false, false, 1, false, u"41", "12"},
      {{cobBancoABCBrasil, c240}, true, false, 2, true, nullptr, "PQRSY"},
      {{cobBTGPactual, c240}, true, false, 0, true, nullptr, "PQRS"},
  };
  for (const Caso& c : casos) {
    const std::string r = Remessa(c.leiaute, [&c](TZuvoTitulo& t) {
      if (c.carteira) t.SetCarteira(c.carteira);
      if (c.avalista) AvalistaDeTeste(t, u"45.723.174/0001-10", u"AVALISTA QZ", true);
      if (c.nomeAvalista) t.Sacado().SacadoAvalista().SetNomeAvalista(u"AVALISTA QZ");
      for (int i = 0; i < c.notas; ++i) {
        TZuvoDadosNFe& nota = t.CriarNFeNaLista();
        nota.SetNumNFe(u"NF" + IntToStr(i + 1));
        nota.SetValorNFe(Currency::FromCents(10000 + i));
        nota.SetEmissaoNFe(EncodeDate(2026, 9, 1));
        nota.SetChaveNFe(u"3526091122233300018155001000000001100000000" + IntToStr(i));
      }
      for (int i = 0; c.mensagens && i < 6; ++i) t.Mensagem().Add(u"LINHA QZ " + IntToStr(i + 1));
    });
    const std::string onde = NomeDe(c.leiaute);
    ASSERT_FALSE(r.starts_with("!")) << onde << ": " << r;
    const bool segmentos = c.leiaute.familia == c240;
    for (const char* k = c.registros; *k; ++k)
      EXPECT_FALSE(Registro(r, segmentos ? 14 : 1, *k).empty()) << onde << ": sem o registro " << *k << "\n" << r;
    const Leitura* leitura = LeituraDe(c.leiaute.banco, c.leiaute.familia);
    ASSERT_NE(leitura, nullptr) << onde;
    for (const std::string& e : ErrosDasFiguras(c.leiaute.banco, *leitura, LinhasDoTexto(r)))
      ADD_FAILURE() << onde << ": " << e << "\n" << r;
  }
}

// A payment on the due date is on time: interest and a fine dated on it run from the day after,
// and the records that write the first day charged write that one (a day count, 1).
TEST(InstrucoesDigitais, CobrancaDatadaNoVencimentoCorreDoDiaSeguinte) {
  struct Caso {
    Leiaute leiaute;
    bool multa;  // otherwise the interest
    int coluna;  // telling the record (14 for a CNAB 240 segment, 1 for a CNAB 400 record)
    char registro;
    int ini, fim;
    const char* esperado;
  };
  const Caso casos[] = {
      {{cobBancoRendimento, c400}, true, 1, '1', 104, 105, "01"},
      {{cobBancoFibra, c400}, true, 1, '1', 104, 105, "01"},
      {{cobBancoIndustrialBrasil, c400}, true, 1, '1', 104, 105, "01"},
      {{cobBancoOriginal, c400}, true, 1, '1', 104, 105, "01"},
      {{cobBancoC6, c400}, true, 1, '1', 193, 198, "110926"},
      {{cobBancoC6, c400}, false, 1, '1', 386, 391, "110926"},
      {{cobBancoPefisa, c400}, true, 1, '1', 193, 198, "110926"},
      {{cobBancoInter, c400}, true, 1, '1', 84, 89, "110926"},
      {{cobBancoInter, c400}, false, 1, '1', 178, 183, "110926"},
      {{cobBancoABCBrasil, c400}, false, 1, '1', 102, 107, "110926"},
      {{cobBancoABCBrasil, c240}, false, 14, 'P', 119, 126, "11092026"},
      {{cobBancoABCBrasil, c240}, true, 14, 'R', 67, 74, "11092026"},
      {{cobBTGPactual, c240}, false, 14, 'P', 119, 126, "11092026"},
      {{cobBTGPactual, c240}, true, 14, 'R', 67, 74, "11092026"},
  };
  for (const Caso& c : casos) {
    const std::string r = Remessa(c.leiaute, [&c](TZuvoTitulo& t) {
      if (c.multa) {
        t.SetPercentualMulta(2);
        t.SetDataMulta(t.Vencimento());
      } else {
        t.SetValorMoraJuros(Currency::FromCents(41));
        t.SetDataMoraJuros(t.Vencimento());
      }
    });
    const std::string onde = NomeDe(c.leiaute) + (c.multa ? ", multa" : ", juros");
    ASSERT_FALSE(r.starts_with("!")) << onde << ": " << r;
    const std::string linha = Registro(r, c.coluna, c.registro);
    ASSERT_GE(linha.size(), static_cast<size_t>(c.fim)) << onde << "\n" << r;
    EXPECT_EQ(linha.substr(c.ini - 1, c.fim - c.ini + 1), c.esperado) << onde;
  }
}

}  // namespace
}  // namespace tavro::teste
