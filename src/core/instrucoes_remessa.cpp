// A title's instructions after registration (write-off, due-date change, abatement, protest...):
// each bank's movement table, the refusal of an instruction the bank has no code for, and the
// data an instruction carries to the bank.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/titulo.h"
#include "util/text.h"

namespace tavro {

namespace {

using enum TZuvoTipoOcorrencia;

// FEBRABAN's C004, as far as the component's kinds name its rows ("Cada Banco definirá os campos a
// serem alterados para o código de movimento '31'"). '40' Alteração de Carteira and '43'
// Transferência de carteira/modalidade de cobrança have no kind of their own: left out.
constexpr TZuvoInstrucaoRemessa kFebraban240[] = {
    {toRemessaRegistrar, TZuvoBancoClass::kCodigoRegistro},
    {toRemessaBaixar, u"02"},
    {toRemessaProtestoFinsFalimentares, u"03"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaAlterarJurosMora, u"12"},
    {toRemessaDispensarJuros, u"13"},
    {toRemessaAlterarMulta, u"14"},
    {toRemessaDispensarMulta, u"15"},
    {toRemessaAlterarDesconto, u"16"},
    {toRemessaNaoConcederDesconto, u"17"},
    {toRemessaAlterarValorAbatimento, u"18"},
    {toRemessaAlterarPrazoLimiteRecebimento, u"19"},
    {toRemessaDispensarPrazoLimiteRecebimento, u"20"},
    {toRemessaAlterarNumeroTituloBeneficiario, u"21"},
    {toRemessaAlterarControleParticipante, u"22"},
    {toRemessaAlterarDadosPagador, u"23"},
    {toRemessaAlterarDadosSacadorAvalista, u"24"},
    {toRemessaRecusaAlegacaoPagador, u"30"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarDadosRateioCredito, u"33"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, u"34"},
    {toRemessaPedidoDesagendamentoDebietoAutom, u"35"},
    {toRemessaCancelarInstrucaoProtesto, u"41"},
    {toRemessaAlterarEspecieTitulo, u"42"},
    {toRemessaAlterarContratoCobran, u"44"},
    {toRemessaNegativacaoSemProtesto, u"45"},
    {toRemessaBaixaTituloNegativadoSemProtesto, u"46"},
    {toRemessaAlteracaoValorNominal, u"47"},
    {toRemessaAlterarValorMinimo, u"48"},
    {toRemessaAlterarValorMaximo, u"49"},
};

// A layout that states no table of its own: the registration alone, every instruction refused
// naming it rather than written with another's code.
constexpr TZuvoInstrucaoRemessa kSoRegistro[] = {{toRemessaRegistrar, TZuvoBancoClass::kCodigoRegistro}};

std::u16string NomeDaFamilia(TZuvoLayoutRemessa familia) {
  return familia == TZuvoLayoutRemessa::c240 ? u"CNAB 240" : u"CNAB 400";
}

std::u16string ListaDeInstrucoes(TZuvoInstrucoesRemessa tabela) {
  return ListaComOu(tabela, [](const TZuvoInstrucaoRemessa& i) {
    return EnumName(i.tipo) + u" (" + std::u16string(i.codigo) + u")";
  });
}

// What a refusal says of the instructions the bank takes in a family: their list, by name or code
// where the host may give either (`peloNome`), or that it takes none there (Citibank's CNAB 400).
std::u16string InstrucoesDoBanco(TZuvoInstrucoesRemessa tabela, bool peloNome) {
  if (tabela.empty()) return u"o banco não recebe instrução alguma nesse arquivo";
  return u"as instruções do banco são " + ListaDeInstrucoes(tabela) +
         (peloNome ? std::u16string(u", pelo nome ou pelo código") : std::u16string());
}

const TZuvoInstrucaoRemessa* DoTipo(TZuvoInstrucoesRemessa tabela, TZuvoTipoOcorrencia tipo) {
  for (const TZuvoInstrucaoRemessa& i : tabela)
    if (i.tipo == tipo) return &i;
  return nullptr;
}

// What an instruction carries to the bank: the datum it changes there. A title without it would
// ask the bank for a change to nothing (a concession of no abatement, a due date moved to none).
struct DadoDaInstrucao {
  std::initializer_list<TZuvoTipoOcorrencia> tipos;
  bool (*tem)(const TZuvoTitulo&);
  const char16_t* oQue;   // what the instruction takes to the bank
  const char16_t* campo;  // where the host gives it
  // The pronoun the message names it by ("o título não os tem").
  const char16_t* pronome = u"o";
};

const DadoDaInstrucao kDados[] = {
    {{toRemessaAlterarVencimento, toRemessaAlterarVencimentoSustarProtesto, toRemessaAlterarVencSustarProtesto,
      toRemessaProrrogarVencimento},
     [](const TZuvoTitulo& t) { return t.Vencimento() > 0; },
     u"o novo vencimento",
     u"o vencimento (pVencimento)"},
    {{toRemessaConcederAbatimento, toRemessaAlterarValorAbatimento},
     [](const TZuvoTitulo& t) { return t.ValorAbatimento() > Currency(); },
     u"o valor do abatimento",
     u"o abatimento (pValorAbatimento)"},
    {{toRemessaConcederDesconto, toRemessaAlterarDesconto},
     [](const TZuvoTitulo& t) { return t.ValorDesconto() > Currency(); },
     u"o desconto",
     u"o desconto (pValorDesconto)"},
    {{toRemessaAlterarJurosMora, toRemessaCobrarJurosMora},
     [](const TZuvoTitulo& t) { return t.ValorMoraJuros() > Currency(); },
     u"os juros de mora",
     u"os juros de mora (pValorMoraJuros)",
     u"os"},
    {{toRemessaAlterarMulta},
     [](const TZuvoTitulo& t) { return t.PercentualMulta() > 0; },
     u"a multa",
     u"a multa (pPercentualMulta)",
     u"a"},
    {{toRemessaAlterarValorTitulo, toRemessaAlteracaoValorNominal},
     [](const TZuvoTitulo& t) { return t.ValorDocumento() > Currency(); },
     u"o novo valor do título",
     u"o valor do documento (pValorDocumento)"},
    {{toRemessaAlterarNumeroDiasProtesto, toRemessaAlterarPrazoProtesto},
     [](const TZuvoTitulo& t) { return DiasProtestoRemessa(t) > 0; },
     u"os dias de protesto",
     u"a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)",
     u"os"},
    {{toRemessaAlterarNumeroDiasBaixa},
     [](const TZuvoTitulo& t) { return DiasBaixaRemessa(t) > 0; },
     u"os dias para a baixa",
     u"a data de baixa (DataBaixa)",
     u"os"},
    {{toRemessaAlterarDadosSacadorAvalista},
     [](const TZuvoTitulo& t) { return !Trim(t.Sacado().SacadoAvalista().NomeAvalista()).empty(); },
     u"os dados do sacador avalista",
     u"o sacador avalista (Sacado.SacadoAvalista)",
     u"os"},
    {{toRemessaAlterarPrazoLimiteRecebimento},
     [](const TZuvoTitulo& t) { return t.DataLimitePagto() > 0; },
     u"a data limite de pagamento",
     u"a data limite de pagamento (DataLimitePagto)",
     u"a"},
    {{toRemessaAlterarValorMinimo, toRemessaAlterarValorMinimoMaximo},
     [](const TZuvoTitulo& t) { return t.ValorMinPagamento() > Currency() || t.PercentualMinPagamento() > Currency(); },
     u"o valor mínimo de pagamento",
     u"o valor (ValorMinPagamento) ou o percentual mínimo de pagamento (PercentualMinPagamento)"},
    {{toRemessaAlterarValorMaximo, toRemessaAlterarValorMinimoMaximo},
     [](const TZuvoTitulo& t) { return t.ValorMaxPagamento() > Currency() || t.PercentualMaxPagamento() > Currency(); },
     u"o valor máximo de pagamento",
     u"o valor (ValorMaxPagamento) ou o percentual máximo de pagamento (PercentualMaxPagamento)"},
};

// For each kind, the rows of kDados that name it, a bit each: an instruction's data are found
// without a walk of every row's kinds.
uint16_t DadosDoTipo(TZuvoTipoOcorrencia tipo) {
  static_assert(std::size(kDados) <= 16);
  static const auto indice = [] {
    std::array<uint16_t, kEnumCount<TZuvoTipoOcorrencia>> r{};
    for (size_t d = 0; d < std::size(kDados); ++d)
      for (const TZuvoTipoOcorrencia t : kDados[d].tipos) r[static_cast<size_t>(t)] |= uint16_t(1u << d);
    return r;
  }();
  const auto i = static_cast<size_t>(tipo);
  return i < indice.size() ? indice[i] : 0;
}

}  // namespace

TZuvoInstrucoesRemessa TZuvoBancoClass::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kSoRegistro; }

TZuvoInstrucoesRemessa TZuvoBancoClass::InstrucoesFebraban240() { return kFebraban240; }

std::u16string TZuvoBancoClass::CodigoInstrucaoRemessa(TZuvoTipoOcorrencia tipo, TZuvoLayoutRemessa familia) const {
  // Nearly every title is a registration, which every bank's table holds under FEBRABAN's code:
  // answered without asking the table.
  if (tipo == toRemessaRegistrar) return std::u16string(kCodigoRegistro);
  return std::u16string(DaTabela(InstrucoesRemessa(familia), tipo, familia).codigo);
}

const TZuvoInstrucaoRemessa& TZuvoBancoClass::DaTabela(TZuvoInstrucoesRemessa tabela, TZuvoTipoOcorrencia tipo,
                                                       TZuvoLayoutRemessa familia) const {
  if (const TZuvoInstrucaoRemessa* i = DoTipo(tabela, tipo)) return *i;
  throw Exception(Format(u"O %s não recebe a instrução %s no arquivo de remessa %s: %s",
                         {fpNome, EnumName(tipo), NomeDaFamilia(familia), InstrucoesDoBanco(tabela, false)}));
}

void TZuvoBancoClass::ValidarInstrucaoRemessa(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const {
  const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
  // Nearly every title is a registration, which every table holds and which carries the title whole.
  if (tipo == toRemessaRegistrar) return;
  DaTabela(InstrucoesRemessa(familia), tipo, familia);
  for (uint16_t dados = DadosDoTipo(tipo); dados != 0; dados &= uint16_t(dados - 1))
    if (const DadoDaInstrucao& d = kDados[std::countr_zero(dados)]; !d.tem(ZuvoTitulo))
      throw Exception(Format(u"A instrução %s leva ao %s %s, e o título não %s tem: informe %s",
                             {EnumName(tipo), fpNome, std::u16string(d.oQue), std::u16string(d.pronome),
                              std::u16string(d.campo)}));
  if (InstrucaoDeProtesto(tipo) && DiasProtestoRemessa(ZuvoTitulo) == 0 && !ProtestoSemDiasNaInstrucao(familia)) {
    const std::u16string_view colunas = ColunasDoProtesto(familia);
    throw Exception(Format(u"A instrução %s leva ao %s os dias de protesto%s, e o título não os tem: informe a data de "
                           u"protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)",
                           {EnumName(tipo), fpNome,
                            colunas.empty() ? std::u16string() : u" (posições " + std::u16string(colunas) + u")"}));
  }
  ValidarDadosInstrucao(ZuvoTitulo, familia);
}

void TZuvoBancoClass::ValidarDadosInstrucao(const TZuvoTitulo&, TZuvoLayoutRemessa) const {}

bool TZuvoBancoClass::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa) const { return false; }

std::u16string_view TZuvoBancoClass::ColunasDoProtesto(TZuvoLayoutRemessa) const { return {}; }

bool TZuvoBancoClass::AceitaValorZero(const TZuvoTitulo&, const TZuvoEspecieDoc&, TZuvoLayoutRemessa) const {
  return true;
}

TZuvoTipoOcorrencia TZuvoBancoClass::InstrucaoDoHost(std::u16string_view texto, TZuvoLayoutRemessa familia) const {
  const std::u16string_view nome = TrimView(texto);
  if (nome.empty()) {
    // Blanks are no instruction, a registration; control characters alone are a text the host
    // meant as something, which no name or code of the bank's is.
    if (std::any_of(texto.begin(), texto.end(), [](char16_t c) { return c != u' '; }))
      throw Exception(Format(u"Ocorrência original (pOcorrenciaOriginal) só tem caracteres de controle: informe o "
                             u"nome ou o código da instrução do %s, ou deixe-a vazia para o registro do título",
                             {fpNome}));
    return toRemessaRegistrar;
  }
  const TZuvoInstrucoesRemessa tabela = InstrucoesRemessa(familia);
  const auto mesmoNome = [&](std::u16string_view outro) {
    if (outro.size() != nome.size()) return false;
    for (size_t i = 0; i < outro.size(); ++i)
      if (MaiusculaAscii(outro[i]) != MaiusculaAscii(nome[i])) return false;
    return true;
  };
  for (const TZuvoInstrucaoRemessa& i : tabela)
    if (mesmoNome(EnumNameView(i.tipo)) || nome == i.codigo) return i.tipo;
  // A kind of the component that this bank does not take is named as such.
  for (size_t k = 0; k < kEnumCount<TZuvoTipoOcorrencia>; ++k) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(k);
    if (mesmoNome(EnumNameView(tipo)))
      throw Exception(Format(u"Ocorrência original (pOcorrenciaOriginal) \"%s\": o %s não recebe a instrução %s no "
                             u"arquivo de remessa %s; %s",
                             {std::u16string(nome), fpNome, EnumName(tipo), NomeDaFamilia(familia),
                              InstrucoesDoBanco(tabela, true)}));
  }
  throw Exception(Format(u"Ocorrência original (pOcorrenciaOriginal) \"%s\" inválida para o %s no arquivo de remessa "
                         u"%s: %s",
                         {std::u16string(nome), fpNome, NomeDaFamilia(familia), InstrucoesDoBanco(tabela, true)}));
}

TZuvoTipoOcorrencia TZuvoBancoClass::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
  for (const TZuvoInstrucaoRemessa& i : InstrucoesRemessa(ZuvoBoleto().LayoutRemessa()))
    if (StrToIntDef(std::u16string(i.codigo), -1) == CodOcorrencia) return i.tipo;
  return toRemessaRegistrar;
}

std::u16string TZuvoBancoClass::TipoOcorrenciaToCodRemessa(TZuvoTipoOcorrencia TipoOcorrencia) {
  // The registration's code is every family's: the component is not asked which one it writes.
  if (TipoOcorrencia == toRemessaRegistrar) return std::u16string(kCodigoRegistro);
  return CodigoInstrucaoRemessa(TipoOcorrencia, ZuvoBoleto().LayoutRemessa());
}

}  // namespace tavro
