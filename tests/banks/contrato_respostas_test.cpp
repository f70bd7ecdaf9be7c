// Every layout, both families: the bank's answer to an instruction reads back as the answer to
// that instruction. For each instruction a layout's table confirms (Respostas, typed from the
// bank's table of return occurrences, leitura.h), a title is sent with it through the exports, the
// bank's return of that remittance is built with the confirming occurrence, and then with the
// rejecting one, and read through the exports: the confirmation is the bank's code and words for
// that instruction and never a payment or a rejection; the rejection is a rejection and never a
// payment. A host tells them apart by fields 11 and 12 against the bank's table.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "banks/leitura.h"
#include "banks/retorno_ida_volta_400.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/text.h"

namespace tavro {
namespace {

using namespace teste;
using enum TZuvoTipoOcorrencia;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;

// The kinds that mean the bank refused what the remittance asked.
constexpr TZuvoTipoOcorrencia kRejeicoes[] = {
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoRemessaRejeitada,
    toRetornoEntradaRejeitaCEPIrregular,
    toRetornoEntradaRejeitadaCarne,
    toRetornoInstrucaoRejeitada,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoAlteracaoDadosRejeitados,
    toRetornoAlteracaoOutrosDadosRejeitada,
    toRetornoBaixaRejeitada,
    toRetornoManutencaoSacadoRejeitada,
    toRetornoEntradaNegativacaoRejeitada,
    toRetornoExclusaoNegativacaoRejeitada,
    toRetornoInstrucaoNegativacaoExpressaRejeitada,
};

bool Rejeicao(TZuvoTipoOcorrencia t) { return std::find(std::begin(kRejeicoes), std::end(kRejeicoes), t) != std::end(kRejeicoes); }

std::string SemAcento(const std::u16string& s) {
  std::string r = ToUtf8(TiraAcentos(s));
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
  return r;
}

// Words one of which the bank's answer to an instruction names (in the kind or in the bank's words).
std::vector<std::string> Palavras(TZuvoTipoOcorrencia instrucao) {
  const std::string nome = SemAcento(EnumName(instrucao));
  for (const auto& [chave, palavras] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"abatimento", {"abatimento"}},
           {"vencimento", {"vencimento"}},
           // Before protest: "NegativacaoSemProtesto" is a negative listing.
           {"negativ", {"negativ", "serasa"}},
           {"protest", {"protest", "sust", "cartorio"}},
           {"desconto", {"desconto"}},
           {"juros", {"juros", "mora"}},
           {"multa", {"multa"}},
           {"baixa", {"baix"}},
           {"avalista", {"avalista"}},
           {"pagador", {"pagador", "sacado"}},
           {"sacado", {"pagador", "sacado", "endereco", "nome"}},
           {"rateio", {"rateio"}},
           {"carteira", {"carteira", "transfer"}},
           {"valor", {"valor"}},
       })
    if (nome.find(chave) != std::string::npos) return palavras;
  return {};
}

// The data an instruction carries, as a host gives them through the exports: a protest's days
// where the layout's records have room for them (LeProtesto).
void DadosDa(TZuvoTipoOcorrencia tipo, TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia, Host::Titulo& t) {
  switch (tipo) {
    case toRemessaAlterarVencimento:
    case toRemessaAlterarVencimentoSustarProtesto:
    case toRemessaAlterarVencSustarProtesto:
    case toRemessaProrrogarVencimento: t.Vencimento = "24/04/2024"; break;
    case toRemessaConcederAbatimento:
    case toRemessaAlterarValorAbatimento: t.ValorAbatimento = 29600; break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
      t.ValorDesconto = 61700;
      t.DataDesconto = "05/04/2024";
      break;
    case toRemessaAlterarJurosMora:
    case toRemessaCobrarJurosMora:
      t.ValorMoraJuros = 13700;
      t.DataMoraJuros = "11/04/2024";
      break;
    case toRemessaAlterarMulta: t.PercentualMulta = 20000; break;
    case toRemessaAlterarNumeroDiasProtesto:
    case toRemessaAlterarPrazoProtesto:
    case toRemessaProtestar:
    case toRemessaProtestoFinsFalimentares:
      if (LeProtesto(banco, familia)) t.DataProtesto = "20/04/2024";
      break;
    default: break;
  }
}

// The data only some banks have an instruction read (Caixa's CNAB 400 and Banrisul's CNAB 240 the
// abatement to cancel, HSBC the discount to cancel, Caixa's CNAB 400 the protest's days of a change
// from return to protest): given where the layout refuses the instruction without them.
void DadosQueOBancoPede(TZuvoTipoOcorrencia tipo, Host::Titulo& t) {
  switch (tipo) {
    case toRemessaCancelarAbatimento: t.ValorAbatimento = 29600; break;
    case toRemessaCancelarDesconto:
      t.ValorDesconto = 61700;
      t.DataDesconto = "05/04/2024";
      break;
    case toRemessaAlterarDevolucaoProtesto: t.DataProtesto = "20/04/2024"; break;
    default: break;
  }
}

// A CNAB 400 layout's answers go round only where the round trip builds its return; the builder
// says why where it does not (SICOB's, Pine-Bradesco's, Rendimento's).
bool VaiEVolta(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia) {
  return familia != c400 || (TemRetorno400(banco) && Retorno400De(banco).porQue == nullptr);
}

std::vector<Leiaute> LeiautesComRespostas() {
  std::vector<Leiaute> r;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
    for (TZuvoLayoutRemessa f : {c400, TZuvoLayoutRemessa::c240}) {
      const auto b = static_cast<TZuvoTipoCobranca>(i);
      if (RespostasDe(b, f) && LeituraDe(b, f) && VaiEVolta(b, f)) r.push_back({b, f});
    }
  return r;
}

// The layouts that send instructions and whose answers cannot be told apart by the return, each
// with the reason.
struct SemRespostas {
  TZuvoTipoCobranca banco;
  TZuvoLayoutRemessa familia;
  const char* porque;
};
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;
using enum TZuvoTipoCobranca;
constexpr SemRespostas kSemRespostas[] = {
    {cobBancoABCBrasil, c400, "the library reads no CNAB 400 return of ABC Brasil"},
    {cobCitiBank, c240, "no table of return occurrences: no collection manual kept, the layout reads only 06"},
    {cobBancoMercantil, c400, "no manual kept: the layout's return knows only 06, the settlement"},
    {cobUnicredES, c400, "02/03 answer every instruction, which only a complement names"},
    {cobUnicredES, c240, "02/03 answer every instruction, which only a complement names"},
};

// Every layout that sends an instruction has the bank's answers, or a reason above why not.
TEST(ContratoRespostasTabelas, CadaLeiauteQueEnviaInstrucoesTemAsRespostas) {
  for (const Leitura& leitura : Leituras())
    for (TZuvoTipoCobranca b : leitura.bancos) {
      const auto movimentos = Movimentos(leitura);
      const bool instrucoes = std::any_of(movimentos.begin(), movimentos.end(),
                                          [](const auto& m) { return m.second != toRemessaRegistrar; });
      const bool semMotivo = std::none_of(std::begin(kSemRespostas), std::end(kSemRespostas), [&](const SemRespostas& s) {
        return s.banco == b && s.familia == leitura.familia;
      });
      if (instrucoes && semMotivo) {
        EXPECT_NE(RespostasDe(b, leitura.familia), nullptr)
            << NomeDe({b, leitura.familia}) << ": envia instruções e não tem as respostas do banco";
      }
      if (!semMotivo) {
        EXPECT_EQ(RespostasDe(b, leitura.familia), nullptr) << NomeDe({b, leitura.familia}) << ": tem respostas";
      }
    }
}

class ContratoRespostas : public RetornoIdaEVolta, public ::testing::WithParamInterface<Leiaute> {};

TEST_P(ContratoRespostas, ConfirmacaoERejeicaoDeCadaInstrucao) {
  const Leiaute l = GetParam();
  const Respostas& respostas = *RespostasDe(l.banco, l.familia);
  std::string erro;
  const auto confirmacoes = Confirmacoes(respostas, erro);
  ASSERT_TRUE(erro.empty()) << NomeDe(l) << " (" << respostas.manual << "): " << erro;
  const std::string rejeicao = respostas.rejeicao;
  const bool c400 = l.familia == TZuvoLayoutRemessa::c400;
  for (const auto& [instrucao, codigo] : confirmacoes) {
    const std::string nome = NomeDe(l) + ", " + ToUtf8(EnumName(instrucao));
    Emitido e = Emite(l.banco, c400 ? "CNAB400" : "CNAB240", FormasCedente()[0], [&](Host::Titulo& t) {
      t.OcorrenciaOriginal = ToUtf8(EnumName(instrucao));
      DadosDa(instrucao, l.banco, l.familia, t);
    });
    if (e.remessa.starts_with("!") && e.remessa.find(ToUtf8(EnumName(instrucao))) != std::string::npos)
      e = Emite(l.banco, c400 ? "CNAB400" : "CNAB240", FormasCedente()[0], [&](Host::Titulo& t) {
        t.OcorrenciaOriginal = ToUtf8(EnumName(instrucao));
        DadosDa(instrucao, l.banco, l.familia, t);
        DadosQueOBancoPede(instrucao, t);
      });
    if (e.remessa.empty() && !e.campos.empty()) e.remessa = ArquivoDaPasta(dir_->Caminho());
    ASSERT_FALSE(e.remessa.starts_with("!")) << nome << ": " << e.remessa;
    for (const bool confirma : {true, false}) {
      const std::string resposta = confirma ? codigo : rejeicao.substr(0, rejeicao.find(':'));
      if (resposta.empty()) continue;
      const std::string caso = nome + (confirma ? ", confirmada (" : ", rejeitada (") + resposta + ")";
      std::string retorno;
      if (c400) {
        Retorno400Leiaute leiaute = Retorno400De(l.banco);
        leiaute.liquidacao = resposta.c_str();
        retorno = Retorno400(e.remessa, leiaute);
      } else {
        retorno = Retorno240(e.remessa, l.banco, resposta);
      }
      std::u16string lida;
      const std::vector<std::u16string> campos = Le(retorno, lida);
      ASSERT_EQ(lida, u"OK|1") << caso;
      const TZuvoTipoOcorrencia tipo = Initialize().Boleto->ListadeBoletos()[0].OcorrenciaOriginal().Tipo();
      EXPECT_EQ(ToUtf8(campos[12]), resposta) << caso << ": field 12";
      EXPECT_TRUE(!campos[11].empty() && campos[11].find(u"Outras Ocorrências") == std::u16string::npos)
          << caso << ": field 11 " << ToUtf8(campos[11]);
      EXPECT_FALSE(TipoOcorrenciaLiquidacao(tipo)) << caso << ": lida como pagamento, " << ToUtf8(EnumName(tipo));
      if (confirma) {
        EXPECT_FALSE(Rejeicao(tipo)) << caso << ": lida como rejeição, " << ToUtf8(EnumName(tipo));
        const std::vector<std::string> palavras = Palavras(instrucao);
        const std::string dito = SemAcento(EnumName(tipo)) + " " + SemAcento(campos[11]);
        EXPECT_TRUE(palavras.empty() || std::any_of(palavras.begin(), palavras.end(), [&](const std::string& p) {
                      return dito.find(p) != std::string::npos;
                    }))
            << caso << ": a resposta não fala da instrução: " << ToUtf8(EnumName(tipo)) << ", " << ToUtf8(campos[11]);
      } else {
        EXPECT_TRUE(Rejeicao(tipo)) << caso << ": não lida como rejeição, " << ToUtf8(EnumName(tipo));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, ContratoRespostas, ::testing::ValuesIn(LeiautesComRespostas()),
                         [](const ::testing::TestParamInfo<Leiaute>& i) {
                           return ToUtf8(EnumName(i.param.banco)) + (i.param.familia == c400 ? "_400" : "_240");
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ContratoRespostas);

}  // namespace
}  // namespace tavro
