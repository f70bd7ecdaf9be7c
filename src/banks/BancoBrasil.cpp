#include "banks/BancoBrasil.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Small rules shared by both families ------------------------------------------------------

bool EhUmDe(int64_t valor, std::initializer_list<int64_t> valores) {
  return std::find(valores.begin(), valores.end(), valor) != valores.end();
}

// The wallet as a number, 0 when it is not one.
int64_t CarteiraNumerica(const TZuvoTitulo& t) { return StrToInt64Def(Trim(t.Carteira()), 0); }

bool SoZeros(std::u16string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char16_t c) { return c == u'0'; });
}

std::u16string SemZerosAEsquerda(std::u16string_view texto) {
  const size_t i = texto.find_first_not_of(u'0');
  return i == std::u16string_view::npos ? std::u16string() : std::u16string(texto.substr(i));
}

int64_t InteiroEstrito(const std::u16string& texto) {
  int64_t n;
  if (!TryStrToInt64(texto, n)) throw Exception(Format(u"'%s' is not a valid integer value", {texto}));
  return n;
}

// Whole days from one date to a later one.
int64_t DiasEntre(TDateTime de, TDateTime ate) {
  return static_cast<int64_t>(ate) - static_cast<int64_t>(de);
}

// Days from the due date to the later of the payment limit and the write-off date; -1 when
// neither comes after the due date.
int64_t DiasParaBaixa(const TZuvoTitulo& t) {
  const TDateTime limite = std::max(t.DataLimitePagto(), t.DataBaixa());
  return limite > t.Vencimento() ? DiasEntre(t.Vencimento(), limite) : -1;
}

// The fine percentage (or fixed amount) in hundredths; 0 without a fine.
int64_t MultaCentesimos(const TZuvoTitulo& t, std::u16string_view banco) {
  return MultaRemessa(t, UnidadeMulta::DoTitulo, 2, banco);
}

std::u16string CodigoMulta(const TZuvoTitulo& t, const char16_t* semMulta) {
  if (t.PercentualMulta() <= 0) return semMulta;
  return t.MultaValorFixo() ? u"1" : u"2";
}

std::u16string PessoaCedente(const TZuvoCedente& c) {
  return c.TipoInscricao() == TZuvoPessoa::pJuridica ? u"2" : u"1";
}

// --- CNAB 240 rules --------------------------------------------------------------------------

int VersaoArquivo240(int versao) { return EhUmDe(versao, {30, 40, 80, 82, 83, 84, 87}) ? versao : 30; }

int VersaoLote240(int versaoArquivo) {
  switch (versaoArquivo) {
    case 40: return 30;
    case 80: return 40;
    case 82: return 41;
    case 83: return 42;
    case 84: return 43;
    case 87: return 45;
    default: return 20;
  }
}

// The "Códigos de Movimento para Remessa tratados pelo Banco do Brasil" (07.3P), each also under
// the kind earlier versions wrote it as where the meaning is the same. The waiver of interest,
// which they wrote as 31, and the change of the payer's name and address, written as 12 (C004's
// "Alteração de Juros de Mora"), have their own codes in C004 (13, 23), which the bank does not
// treat: left out.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtesto, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaRecusaAlegacaoPagador, u"30"},
    {toRemessaRecusaAlegacaoSacado, u"30"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarModalidade, u"40"},
};

// The kinds of document of Espécie do Título (24.3P), the kinds the manual lists for every wallet,
// with FEBRABAN's abbreviations (C015).
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"CH", u"01"}, {u"DM", u"02"}, {u"DS", u"04"}, {u"DR", u"06"},  {u"LC", u"07"},  {u"NP", u"12"},  {u"NS", u"16"},
    {u"RC", u"17"}, {u"ND", u"19"}, {u"AP", u"20"}, {u"WR", u"26"},  {u"DAE", u"27"}, {u"DAM", u"28"}, {u"DAU", u"29"},
};

// Issuing and distribution of the boleto.
std::u16string CodigoEmissao240(TZuvoResponEmissao respon, bool email) {
  using enum TZuvoResponEmissao;
  switch (respon) {
    case tbBancoEmite: return email ? u"13" : u"11";
    case tbBancoReemite: return email ? u"43" : u"41";
    case tbBancoNaoReemite: return u"52";
    default: return u"22";
  }
}

// The wallet code of segment P: the title's characteristic, where the wallet admits it.
std::u16string CodigoCarteira240(const TZuvoTitulo& t) {
  using enum TZuvoCaracTitulo;
  int digito;
  switch (t.CaracTitulo()) {
    case tcVinculada: digito = 2; break;
    case tcCaucionada: digito = 3; break;
    case tcDescontada: digito = 4; break;
    case tcVendor: digito = 5; break;
    case tcDiretaEspecial: digito = 7; break;
    default: digito = 1;
  }
  const int64_t w = CarteiraNumerica(t);
  int codigo = 7;
  if ((w == 11 || w == 12) && digito == 1)
    codigo = 1;
  else if (((w == 11 || w == 17) && (digito == 2 || digito == 3)) || w == 31)
    codigo = digito;
  else if (((w == 11 || w == 17) && digito == 4) || w == 51)
    codigo = digito;
  return IntToStr(codigo);
}

// The kinds of document as the bank codes them, for the record only: the title keeps the host's.

// The protest terms the bank takes, in both families: 6 to 29, 35 or 40 calendar days (and 30 and
// 45 through their own CNAB 400 instructions), or the 3rd, 4th or 5th business day.
bool ProtestoAceito(bool uteis, int64_t dias, bool cnab400) {
  if (uteis) return dias >= 3 && dias <= 5;
  return (dias >= 6 && dias <= 29) || dias == 35 || dias == 40 || (cnab400 && (dias == 30 || dias == 45));
}

constexpr const char16_t* kProtestosAceitos240 = u"protesto de 6 a 29, 35 ou 40 dias corridos, ou no 3º, 4º ou 5º dia útil";
constexpr const char16_t* kProtestosAceitos400 =
    u"protesto de 6 a 30, 35, 40 ou 45 dias corridos, ou no 3º, 4º ou 5º dia útil";

// The first message line, which the bank takes only from a title without a guarantor, in both
// families ("se informado sacador/avalista não será possível a utilização da Mensagem 1 ou 3"):
// beside one it is printed only, as every line a record cannot carry.
std::u16string PrimeiraMensagemSemAvalista(const TZuvoTitulo& t) {
  const TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  if (!Trim(a.CNPJCPF() + a.NomeAvalista()).empty() || t.Mensagem().Count() == 0) return {};
  return t.Mensagem()[0];
}

// --- CNAB 400 rules --------------------------------------------------------------------------

// Note 20, "Comando", each code under the kinds that name it, and under the kind earlier versions
// wrote it as where the meaning is the same (08, 10, 32). 34 (alterar data para concessão de
// desconto) and 37 (dispensar indexador) have no kind of their own.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaDebitarEmConta, u"03"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaAlterarNumeroTituloBeneficiario, u"08"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtesto, u"10"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaAlterarNomeEnderecoSacado, u"12"},
    {toRemessaAlterarJurosMora, u"16"},
    {toRemessaConcederDesconto, u"31"},
    {toRemessaNaoConcederDesconto, u"32"},
    {toRemessaCancelarDesconto, u"32"},
    {toRemessaAlterarDesconto, u"33"},
    {toRemessaAlterarMulta, u"35"},
    {toRemessaDispensarMulta, u"36"},
    {toRemessaDispensarPrazoLimiteRecebimento, u"38"},
    {toRemessaAlterarPrazoLimiteRecebimento, u"39"},
    {toRemessaAlterarModalidade, u"40"},
};

// Note 07, "Espécie de Titulo", whole; FEBRABAN's abbreviations (C015) where the manual names the
// kind only.
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"},  {u"RC", u"05"},  {u"LC", u"08"},  {u"WR", u"09"},  {u"CH", u"10"},
    {u"DS", u"12"}, {u"ND", u"13"}, {u"AP", u"15"},  {u"DAU", u"25"}, {u"DAE", u"26"}, {u"DAM", u"27"},
};

// The instructions whose term the command of protest (09) takes in 157-158 (note 09 c): the 3rd to
// 5th business day, or the calendar days 6 to 30, 35, 40 and 45.
bool ProtestoAceito09(bool uteis, int64_t dias) {
  if (uteis) return dias >= 3 && dias <= 5;
  return (dias >= 6 && dias <= 30) || dias == 35 || dias == 40 || dias == 45;
}

std::u16string TipoCobranca400(const TZuvoTitulo& t, const TZuvoCedente& c) {
  using enum TZuvoCaracTitulo;
  const int64_t w = CarteiraNumerica(t);
  if (w != 11 && w != 17) return {};
  switch (c.CaracTitulo()) {
    case tcVinculada: return u"02VIN";
    case tcDescontada: return u"04DSC";
    case tcVendor: return u"08VDR";
    default: return {};
  }
}

std::u16string PessoaSacado400(TZuvoPessoa p) {
  if (p == TZuvoPessoa::pFisica) return u"01";
  if (p == TZuvoPessoa::pJuridica) return u"02";
  return u"00";
}

// The observation field carries the guarantor when the detail says it has one ("A" beside the
// agreement), otherwise the first message line: read as the guarantor, a message would name
// another.
std::u16string Observacao400(TZuvoTitulo& t) {
  const TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  if (Trim(a.CNPJCPF()).empty()) return PrimeiraMensagemSemAvalista(t);
  const std::u16string documento = DocumentoLimpo(a.CNPJCPF());
  // The bank reads the name, the literal and the number in fixed places (note 13).
  if (a.Pessoa() == TZuvoPessoa::pJuridica) return PadRight(Copy(a.NomeAvalista(), 1, 21), 21, u' ') + u" CNPJ" + documento;
  return PadRight(Copy(a.NomeAvalista(), 1, 25), 25, u' ') + u" CPF" + documento;
}

// The four instruction characters and the protest days of a CNAB 400 detail. Empty or "00"
// instructions count as none; a protest date turns into the bank's protest instructions ("06"
// with days, or the 3, 4 and 5-day instructions), unless an instruction already carries its own
// term. All of it is worked out for the record: the title keeps the host's instructions, so a
// protest asked later is not lost behind a code of an earlier file.
struct Instrucoes400 {
  std::u16string campo;
  std::u16string dias;
};

Instrucoes400 InstrucoesProtesto400(const TZuvoTitulo& t, std::u16string_view banco) {
  // Each is a code of two digits in its half of the field: refused, naming it, rather than cut.
  TRegistro(4, 157).NCodigo(157, 158, t.Instrucao1(), u"Instrução 1").NCodigo(159, 160, t.Instrucao2(), u"Instrução 2");
  auto limpa = [](const std::u16string& s) {
    std::u16string v = Trim(s);
    while (v.size() > 2 && v.front() == u'0') v.erase(0, 1);
    return v == u"00" ? std::u16string() : v;
  };
  std::u16string i1 = limpa(t.Instrucao1());
  std::u16string i2 = limpa(t.Instrucao2());
  if ((!i1.empty() || !i2.empty()) && i1 == i2)
    throw Exception(ZuvoStr(u"A Instrução1 não pode ser igual a Instrução2."));

  auto d2 = [](const std::u16string& s) { return PadLeft(s, 2, u'0'); };
  auto vazia06 = [](const std::u16string& s) { return s.empty() || s == u"06"; };
  // The instructions that carry their own protest term replace "06".
  auto zera06 = [&i1, &i2] {
    if (i1 == u"06") i1 = u"00";
    if (i2 == u"06") i2 = u"00";
  };

  Instrucoes400 r;
  if (i1 == u"88" || i2 == u"88") {
    zera06();
    r.campo = d2(i1) + d2(i2);
    r.dias = IntToStr(DiasProtestoRemessa(t));
    return r;
  }
  r.campo = d2(i1) + d2(i2);
  // The protest the title asks (none where the host said not to protest).
  if (DiasProtestoRemessa(t) > 0 && t.DataProtesto() > t.Vencimento()) {
    const bool corridos = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos;
    const int64_t c = DiasEntre(t.Vencimento(), t.DataProtesto());
    const int64_t d = corridos ? c : WorkingDaysBetween(t.Vencimento(), t.DataProtesto());
    ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), static_cast<int>(d), ProtestoAceito(!corridos, d, true), banco,
                     kProtestosAceitos400);
    r.dias = u"  ";
    // Business days and the terms "06" does not take go as the instruction of their own term.
    if (!corridos || d == 30 || d == 45) {
      const std::u16string dd = IntToStrZero(d, 2);
      if (i1.empty() || i1 == dd)
        r.campo = dd + (i2 == dd ? u"00" : d2(i2));
      else if (i2.empty() || i2 == dd)
        r.campo = d2(i1) + dd;
    } else {
      if (vazia06(i1))
        r.campo = u"06" + (i2 == u"06" ? u"00" : d2(i2));
      else if (vazia06(i2))
        r.campo = d2(i1) + u"06";
      r.dias = IntToStr(c);
    }
    if (corridos && c >= 6 && c != 30 && c != 45 && (vazia06(i1) || vazia06(i2))) {
      if (vazia06(i1)) r.campo = u"06" + d2(i2);
      if (vazia06(i2) && i1 != u"06") r.campo = d2(i1) + u"06";
      r.dias = IntToStr(c);
    }
  } else {
    r.dias = u"  ";
  }
  auto prazoProprio = [](const std::u16string& s) {
    return EhUmDe(StrToInt64Def(s, 0), {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45});
  };
  if (prazoProprio(i1) || prazoProprio(i2)) {
    zera06();
    r.dias = u"  ";
    r.campo = d2(i1) + d2(i2);
  }
  return r;
}

// The instructions of a registration (note 09 a). A title re-sent with another command may still
// carry them from its registration: none of them says how a write-off ends.
bool InstrucaoDoRegistro400(std::u16string_view codigo) {
  for (std::u16string_view c : {u"00", u"01", u"03", u"04", u"05", u"06", u"07", u"10", u"15", u"20", u"22", u"25",
                                u"30", u"45"})
    if (codigo == c) return true;
  return false;
}

// How a write-off ends (note 09 b): 42 "Devolver", 44 "Baixar" or 46 "Entregar ao sacado franco
// de pagamento", the host's first instruction where it gives one; "Baixar" where it gives none, or
// one of the registration's. Any other code is the host's mistake, refused before any record.
std::u16string CodigoBaixa400(const TZuvoTitulo& t) {
  std::u16string codigo = Trim(t.Instrucao1());
  if (codigo.size() == 1) codigo = u"0" + codigo;
  return codigo.empty() || InstrucaoDoRegistro400(codigo) ? u"44" : codigo;
}

// The instruction field and the protest days of each command (note 09): the registration's
// instructions and protest days (a, note 34), how a write-off ends (b), the protest's term (c), its
// own in 157-158 and none at 392-393. The other commands have no instruction of their own and go
// with none ("00 - Ausência de instruções"): the registration's would ask its protest again beside
// a command that withdraws it.
Instrucoes400 InstrucoesDoComando400(const TZuvoTitulo& t, const std::u16string& movimento, std::u16string_view banco) {
  if (movimento == u"01") return InstrucoesProtesto400(t, banco);
  if (movimento == u"02") return {CodigoBaixa400(t) + u"00", u""};
  if (movimento != u"09") return {u"0000", u"  "};
  // Without days the command asks the bank's own term, "00", five business days.
  const int dias = DiasProtestoRemessa(t);
  if (dias == 0) return {u"0000", u"  "};
  const bool uteis = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis;
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), dias, ProtestoAceito09(uteis, dias), banco,
                   u"protesto de 6 a 30, 35, 40 ou 45 dias corridos, ou no 3º, 4º ou 5º dia útil");
  return {IntToStrZero(dias, 2) + u"00", u"  "};
}

// --- Code tables -------------------------------------------------------------------------------

// The return codes are the manuals' whole tables, with these and the common rows below: CNAB 240
// the codes 07.3T says the bank sends (no negative listing among them), CNAB 400 the Comando of
// the return's note 07, which has no 17 (its settlement without registration is 05) and no
// negative listing.
constexpr CodigoTipo kRetorno240[] = {
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    // "27 – Confirmação do Pedido de Alteração de Outros Dados": the answer to a command 31.
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {50, toRetornoChequePendenteCompensacao},
};

constexpr CodigoTipo kRetorno400[] = {
    {3, toRetornoComandoRecusado},
    {5, toRetornoLiquidadoSemRegistro},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {10, toRetornoBaixaSolicitada},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoProtestoSustado},
    {25, toRetornoJurosDispensados},
    {26, toRetornoAlteracaoSeuNumero},
    {28, toRetornoManutencaoTituloVencido},
    {31, toRetornoDescontoConcedido},
    {32, toRetornoDescontoCancelado},
    {33, toRetornoDescontoRetificado},
    {34, toRetornoAlterarDataDesconto},
    // "35 - Cobrar Multa", "36 - Dispensar Multa": the answers to the commands of the fine.
    {35, toRetornoConfirmacaoPedidoCobrancaMulta},
    {36, toRetornoConfirmacaoPedidoDispensaMulta},
    {37, toRetornoDispensarIndexador},
    {38, toRetornoDispensarPrazoLimiteRecebimento},
    {39, toRetornoAlterarPrazoLimiteRecebimento},
    {41, toRetornoAcertoControleParticipante},
    // The payer's CNPJ/CPF changed: no command of the remittance asks it.
    {42, toRetornoDadosAlterados},
    {46, toRetornoChequePendenteCompensacao},
    {72, toRetornoTipoCobrancaAlterado},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDebitoCustasAntecipadas},
};

// Kinds that other layouts give for the codes 21, 22 and 46 of this bank's CNAB 400 file.
constexpr CodigoTipo kSinonimos400[] = {
    {21, toRetornoNomeSacadoAlterado},
    {22, toRetornoEnderecoSacadoAlterado},
    {46, toRetornoTituloPagoEmCheque},
};

constexpr CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixaAutomatica},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEntradaEmCartorio},
    {44, toRetornoChequeDevolvido},
};

constexpr CodigoTexto kDescricao240[] = {
    {2, u"02 – Entrada confirmada"},
    {3, u"03 – Entrada Rejeitada"},
    {4, u"04 – Transferência de Carteira/Entrada"},
    {5, u"05 – Transferência de Carteira/Baixa"},
    {6, u"06 – Liquidação"},
    {9, u"09 – Baixa"},
    {11, u"11 – Títulos em Carteira (em ser)"},
    {12, u"12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, u"15 – Franco de Pagamento"},
    {17, u"17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19 – Confirmação Recebimento Instrução de Protesto"},
    {20, u"20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23 – Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25 – Protestado e Baixado (Baixa por ter sido Protestado)"},
    {26, u"26 – Instrução Rejeitada"},
    {27, u"27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28 – Débito de Tarifas/Custas"},
    {29, u"29 – Ocorrências do Sacado"},
    {30, u"30 – Alteração de Dados Rejeitada"},
    {44, u"44 – Título pago com cheque devolvido"},
    {50, u"50 – Título pago com cheque pendente de compensação"},
};

constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Confirmação de Entrada de Título"},
    {3, u"03-Comando recusado"},
    {5, u"05-Liquidado sem registro"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação por Conta/Parcial"},
    {8, u"08-Liquidação por Saldo"},
    {9, u"09-Baixa de Título"},
    {10, u"10-Baixa Solicitada"},
    {11, u"11-Titulos em Ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Alteração de Vencimento do Titulo"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Confirmação de alteração de juros de mora"},
    {19, u"19-Confirmação de recebimento de instruções para protesto"},
    {20, u"20-Débito em Conta"},
    {21, u"21-Alteração do Nome do Sacado"},
    {22, u"22-Alteração do Endereço do Sacado"},
    {23, u"23-Indicação de encaminhamento a cartório"},
    {24, u"24-Sustar Protesto"},
    {25, u"25-Dispensar Juros de mora"},
    {26, u"26-Alteração do número do título dado pelo Cedente (Seu número) - 10 e 15 posições"},
    {28, u"28-Manutenção de titulo vencido"},
    {31, u"31-Conceder desconto"},
    {32, u"32-Não conceder desconto"},
    {33, u"33-Retificar desconto"},
    {34, u"34-Alterar data para desconto"},
    {35, u"35-Cobrar multa"},
    {36, u"36-Dispensar multa"},
    {37, u"37-Dispensar indexador"},
    {38, u"38-Dispensar prazo limite para recebimento"},
    {39, u"39-Alterar prazo limite para recebimento"},
    {41, u"41-Alteração do número do controle do participante (25 posições)"},
    {42, u"42-Alteração do número do documento do sacado (CNPJ/CPF)"},
    {44, u"44-Título pago com cheque devolvido"},
    {46, u"46-Título pago com cheque, aguardando compensação"},
    {72, u"72-Alteração de tipo de cobrança"},
    // Named by none of the component's kinds: read as another occurrence, with these words.
    {73, u"73-Confirmação de Instrução de Parâmetro de Pagamento Parcial"},
    {96, u"96-Despesas de Protesto"},
    {97, u"97-Despesas de Sustação de Protesto"},
    {98, u"98-Débito de Custas Antecipadas"},
};

// --- Motive tables -------------------------------------------------------------------------------

constexpr CodigoTexto kMotivosLiquidacao240[] = {
    {1, u"01-Por saldo"},
    {2, u"02-Por conta"},
    {3, u"03-Liquidação no guichê de caixa em dinheiro"},
    {4, u"04-Compensação eletrônica"},
    {5, u"05-Compensação convencional"},
    {6, u"06-Por meio eletrônico"},
    {7, u"07-Após feriado local"},
    {8, u"08-Em cartório"},
    {9, u"09-Comandada banco"},
    {10, u"10-Comandada cliente arquivo"},
    {11, u"11-Comandada cliente on-line"},
    {12, u"12-Decurso prazo - cliente"},
    {13, u"13-Decurso prazo - banco"},
    {30, u"30-Liquidação no Guichê de Caixa em cheque"},
    {99, u"99-Liquidado por agendamento"},
};

constexpr CodigoTexto kMotivosExclusaoNegativacao[] = {
    {1, u"01-Exclusão cancelada"},
    {2, u"02-Exclusão cancelada por liquidação do título"},
    {3, u"03-Exclusão cancelada por baixa do título"},
    {4, u"04-Exclusão cancelada a pedido do beneficiário"},
    {5, u"05-Exclusão recusada - título não negativado"},
    {6, u"06-Exclusão recusada - pedido de exclusão já registrado"},
    {7, u"07-Exclusão recusada - prazo para exclusão encerrado"},
    {8, u"08-Exclusão recusada - dados do pagador divergentes"},
    {15, u"09-Exclusão negativação recusada - motivos diversos"},
};

constexpr CodigoTexto kMotivosInclusaoNegativacao[] = {
    {1, u"01-Negativação aceita no BB"},
    {2, u"02-Negativação recusada - CPF/CNPJ do pagador inválido"},
    {3, u"03-Negativação recusada - nome do pagador não informado"},
    {4, u"04-Negativação recusada - endereço do pagador incompleto"},
    {5, u"05-Negativação recusada - CEP do pagador inválido"},
    {6, u"06-Negativação recusada - título não vencido"},
    {7, u"07-Negativação recusada - prazo de negativação inválido"},
    {8, u"08-Negativação recusada - título já negativado"},
    {9, u"09-Negativação recusada - título com instrução de protesto"},
    {10, u"10-Negativação recusada - valor do título inválido"},
    {11, u"11-Negativação recusada - espécie do título não permitida"},
    {12, u"12-Negativação recusada - convênio não habilitado"},
    {13, u"13-Negativação recusada - pagador órgão público"},
    {14, u"14-Negativação recusada - título baixado ou liquidado"},
    {15, u"15-Negativação recusada - motivos diversos"},
};

constexpr CodigoTexto kMotivosTarifas240[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
    {12, u"12-Tarifa Sobre Devolução de Título Vencido"},
    {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"14-Tarifa Sobre Reapresentação Automática"},
    {15, u"15-Tarifa Sobre Rateio de Crédito"},
    {16, u"16-Tarifa Sobre Informações Via Fax"},
    {17, u"17-Tarifa Sobre Prorrogação de Vencimento"},
    {18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};

// The reasons of a refused entry, instruction or change of data (03, 26, 30): 28.3T sends to
// FEBRABAN's table (C047, A), save its 52, which the bank gives to a title of wallet 17 already
// paid. The letters "A1" to "A9" and "B1" to "B5" are read as 101 to 109 and 111 to 115.
constexpr CodigoTexto kMotivosRecusa240[] = {
    {1, u"01-Código do Banco Inválido"},
    {2, u"02-Código do Registro Detalhe Inválido"},
    {3, u"03-Código do Segmento Inválido"},
    {4, u"04-Código de Movimento Não Permitido para Carteira"},
    {5, u"05-Código de Movimento Inválido"},
    {6, u"06-Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, u"07-Agência/Conta/DV Inválido"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {10, u"10-Carteira Inválida"},
    {11, u"11-Forma de Cadastramento do Título Inválido"},
    {12, u"12-Tipo de Documento Inválido"},
    {13, u"13-Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, u"14-Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {15, u"15-Características da Cobrança Incompatíveis"},
    {16, u"16-Data de Vencimento Inválida"},
    {17, u"17-Data de Vencimento Anterior a Data de Emissão"},
    {18, u"18-Vencimento Fora do Prazo de Operação"},
    {19, u"19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, u"20-Valor do Título Inválido"},
    {21, u"21-Espécie do Título Inválida"},
    {22, u"22-Espécie do Título Não Permitida para a Carteira"},
    {23, u"23-Aceite Inválido"},
    {24, u"24-Data da Emissão Inválida"},
    {25, u"25-Data da Emissão Posterior a Data de Entrada"},
    {26, u"26-Código de Juros de Mora Inválido"},
    {27, u"27-Valor/Taxa de Juros de Mora Inválido"},
    {28, u"28-Código do Desconto Inválido"},
    {29, u"29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"30-Desconto a Conceder Não Confere"},
    {31, u"31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, u"32-Valor do IOF Inválido"},
    {33, u"33-Valor do Abatimento Inválido"},
    {34, u"34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, u"35-Valor a Conceder Não Confere"},
    {36, u"36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, u"37-Código para Protesto Inválido"},
    {38, u"38-Prazo para Protesto Inválido"},
    {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com Ordem de Protesto Emitida"},
    {41, u"41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, u"42-Código para Baixa/Devolução Inválido"},
    {43, u"43-Prazo para Baixa/Devolução Inválido"},
    {44, u"44-Código da Moeda Inválido"},
    {45, u"45-Nome do Pagador Não Informado"},
    {46, u"46-Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, u"47-Endereço do Pagador Não Informado"},
    {48, u"48-CEP Inválido"},
    {49, u"49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, u"50-CEP Referente a um Banco Correspondente"},
    {51, u"51-CEP incompatível com a Unidade da Federação"},
    {52, u"52-Registro de Título já liquidado Cart. 17"},
    {53, u"53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, u"54-Sacador/Avalista Não Informado"},
    {55, u"55-Nosso número no Banco Correspondente Não Informado"},
    {56, u"56-Código do Banco Correspondente Não Informado"},
    {57, u"57-Código da Multa Inválido"},
    {58, u"58-Data da Multa Inválida"},
    {59, u"59-Valor/Percentual da Multa Inválido"},
    {60, u"60-Movimento para Título Não Cadastrado"},
    {61, u"61-Alteração da Agência Cobradora/DV Inválida"},
    {62, u"62-Tipo de Impressão Inválido"},
    {63, u"63-Entrada para Título já Cadastrado"},
    {64, u"64-Número da Linha Inválido"},
    {65, u"65-Código do Banco para Débito Inválido"},
    {66, u"66-Agência/Conta/DV para Débito Inválido"},
    {67, u"67-Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
    {68, u"68-Débito Automático Agendado"},
    {69, u"69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, u"70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, u"71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, u"72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},
    {73, u"73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, u"74-Débito Não Agendado - Data Vencimento Inválida"},
    {75, u"75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, u"76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, u"77-Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, u"78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, u"79-Data Juros de Mora Inválido"},
    {80, u"80-Data do Desconto Inválida"},
    {81, u"81-Tentativas de Débito Esgotadas - Baixado"},
    {82, u"82-Tentativas de Débito Esgotadas - Pendente"},
    {83, u"83-Limite Excedido"},
    {84, u"84-Número Autorização Inexistente"},
    {85, u"85-Título com Pagamento Vinculado"},
    {86, u"86-Seu Número Inválido"},
    {87, u"87-e-mail/SMS enviado"},
    {88, u"88-e-mail Lido"},
    {89, u"89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, u"90-e-mail devolvido - caixa postal cheia"},
    {91, u"91-e-mail/número do celular do Pagador não informado"},
    {92, u"92-Pagador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, u"93-Código para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, u"94-Código da Carteira inválido para envio e-mail."},
    {95, u"95-Contrato não permite o envio de e-mail"},
    {96, u"96-Número de contrato inválido"},
    {97, u"97-Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {98, u"98-Rejeição de dispensa de prazo limite de recebimento"},
    {99, u"99-Rejeição da alteração do número do título dado pelo Beneficiário"},
    {101, u"Rejeição da alteração do número controle do participante"},
    {102, u"Rejeição da alteração dos dados do Pagador"},
    {103, u"Rejeição da alteração dos dados do Sacador/avalista"},
    {104, u"Pagador DDA"},
    {105, u"Registro Rejeitado – Título já Liquidado"},
    {106, u"Código do Convenente Inválido ou Encerrado"},
    {107, u"Título já se encontra na situação Pretendida"},
    {108, u"Valor do Abatimento inválido para cancelamento"},
    {109, u"Não autoriza pagamento parcial"},
    {111, u"Autoriza recebimento parcial"},
    {112, u"Valor Nominal do Título Conflitante"},
    {113, u"Tipo de Pagamento Inválido"},
    {114, u"Valor Máximo/Percentual Inválido"},
    {115, u"Valor Mínimo/Percentual Inválido"},
};

constexpr CodigoTexto kMotivosBaixa240[] = {
    {0, u"00-Solicitada pelo cliente"},
    {14, u"14-Protestado"},
    {15, u"15-Título Excluído"},
    {18, u"18-Por alteração de carteira"},
    {19, u"19-Débito automático"},
    {31, u"31-Liquidado anteriormente"},
    {32, u"32-Habilitado em processo"},
    {33, u"33-Incobrável por nosso intermédio"},
    {34, u"34-Transferido para créditos em liquidação"},
    {46, u"46-Por alteração da variação"},
    {47, u"47-Por alteração da variação"},
    {51, u"51-Acerto"},
    {90, u"90-Baixa automática"},
};

constexpr CodigoTexto kMotivosEntrada240[] = {
    {0, u"00-Por meio magnético"},
    {11, u"11-Por via convencional"},
    {16, u"16-Por alteração do código do cedente"},
    {17, u"17-Por alteração da variação"},
    {18, u"18-Por alteração de carteira"},
    // 28.3T: the entry of a title whose payer is in the DDA comes with "A4 – Sacado DDA".
    {104, u"Sacado DDA"},
};

constexpr CodigoTexto kMotivosLiquidacao400[] = {
    {1, u"01-Liquidação normal"},
    {2, u"02-Liquidação parcial"},
    {3, u"03-Liquidação por saldo"},
    {4, u"04-Liquidação com cheque a compensar"},
    {5, u"05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {7, u"07-Liquidação na apresentação"},
    {9, u"09-Liquidação em cartório"},
    {10, u"10-Liquidação Parcial com Cheque a Compensar"},
    {11, u"11-Liquidação por Saldo com Cheque a Compensar"},
};

// Note 05's reasons of an entry (02) and of a write-off (09, 10, 20).
constexpr CodigoTexto kMotivosEntrada400[] = {
    {0, u"00-Por meio magnético"},
    {11, u"11-Por via convencional"},
    {16, u"16-Por alteração do código do cedente"},
    {17, u"17-Por alteração da variação"},
    {18, u"18-Por alteração da carteira"},
};

constexpr CodigoTexto kMotivosBaixa400[] = {
    {0, u"00-Solicitada pelo cliente"},
    {15, u"15-Protestado"},
    {18, u"18-Por alteração da carteira"},
    {19, u"19-Débito automático"},
    {31, u"31-Liquidado anteriormente"},
    {32, u"32-Habilitado em processo"},
    {33, u"33-Incobrável por nosso intermédio"},
    {34, u"34-Transferido para créditos em liquidação"},
    {46, u"46-Por alteração da variação"},
    {47, u"47-Por alteração da variação"},
    {51, u"51-Acerto"},
    {90, u"90-Baixa automática"},
};

constexpr CodigoTexto kMotivosRecusa400[] = {
    {1, u"01-Identificação inválida"},
    {2, u"02-Variação da carteira inválida"},
    {3, u"03-Valor dos juros por um dia inválido"},
    {4, u"04-Valor do desconto inválido"},
    {5, u"05-Espécie de título inválida para carteira/variação"},
    {6, u"06-Espécie de valor invariável inválido"},
    {7, u"07-Prefixo da agência usuária inválido"},
    {8, u"08-Valor do título/apólice inválido"},
    {9, u"09-Data de vencimento inválida"},
    {10, u"10-Fora do prazo/só admissível na carteira"},
    {11, u"11-Inexistência de margem para desconto"},
    {12, u"12-O banco não tem agência na praça do sacado"},
    {13, u"13-Razões cadastrais"},
    {14, u"14-Sacado interligado com o sacador (só admissível em cobrança simples - carteiras 11 e 17)"},
    {15, u"15-Título sacado contra órgão do poder público (só admissível na carteira 11 e sem ordem de protesto)"},
    {16, u"16-Título preenchido de forma irregular"},
    {17, u"17-Título rasurado"},
    {18, u"18-Endereço do sacado não localizado ou incompleto"},
    {19, u"19-Código do cedente inválido"},
    {20, u"20-Nome/endereço do cliente não informado (ECT)"},
    {21, u"21-Carteira inválida"},
    {22, u"22-Quantidade de valor variável inválida"},
    {23, u"23-Faixa nosso número excedida"},
    {24, u"24-Valor do abatimento inválido"},
    {25, u"25-Novo número do título dado pelo cedente inválido (seu número)"},
    {26, u"26-Valor do IOF de seguro inválido"},
    {27, u"27-Nome do sacado/cedente inválido"},
    {28, u"28-Data do novo vencimento inválida"},
    {29, u"29-Endereço não informado"},
    {30, u"30-Registro de título já liquidado (carteira 17 tipo 4)"},
    {31, u"31-Número do borderô inválido"},
    {32, u"32-Nome da pessoa autorizada inválido"},
    {33, u"33-Nosso número já existente"},
    {34, u"34-Número da prestação do contrato inválido"},
    {35, u"35-Percentual de desconto inválido"},
    {36, u"36-Dias para fichamento de protesto inválido"},
    {37, u"37-Data de emissão do título inválida"},
    {38, u"38-Data do vencimento anterior à data da emissão do título"},
    {39, u"39-Comando de alteração indevido para a carteira"},
    {40, u"40-Tipo de moeda inválido"},
    {41, u"41-Abatimento não permitido"},
    {42, u"42-CEP/UF inválido/não compatíveis (ECT)"},
    {43, u"43-Código de unidade variável incompatível com a data de emissão do título"},
    {44, u"44-Dados para débito ao sacado inválidos"},
    {45, u"45-Carteira/variação encerrada"},
    {46, u"46-Convênio encerrado"},
    {47, u"47-Título tem valor diverso do informado"},
    {48, u"48-Motivo de baixa inválido para a carteira"},
    {49, u"49-Abatimento a cancelar não consta do título"},
    {50, u"50-Comando incompatível com a carteira"},
    {51, u"51-Código do convenente inválido"},
    {52, u"52-Abatimento igual ou maior que o valor do título"},
    {53, u"53-Título já se encontra na situação pretendida"},
    {54, u"54-Título fora do prazo admitido para a conta 1"},
    {55, u"55-Novo vencimento fora dos limites da carteira"},
    {56, u"56-Título não pertence ao convenente"},
    {57, u"57-Variação incompatível com a carteira"},
    {58, u"58-Impossível a variação única para a carteira indicada"},
    {59, u"59-Título vencido em transferência para a carteira 51"},
    {60, u"60-Título com prazo superior a 179 dias em variação única para carteira 51"},
    {61, u"61-Título já foi fichado para protesto"},
    {62, u"62-Alteração da situação de débito inválida para o código de responsabilidade"},
    {63, u"63-DV do nosso número inválido"},
    {64, u"64-Título não passível de débito/baixa - situação anormal"},
    {65, u"65-Título com ordem de não protestar - não pode ser encaminhado a cartório"},
    {66, u"66-Número do documento do sacado (CNPJ/CPF) inválido"},
    {67, u"67-Título/carnê rejeitado"},
    // Not in the return manual's note 05, whose list goes from 67 to 69.
    {68, u"68-Código/data/percentual de multa inválido"},
    {69, u"69-Valor/percentual de juros inválido"},
    {70, u"70-Título já se encontra isento de juros"},
    {71, u"71-Código de juros inválido"},
    {72, u"72-Prefixo da agência cobradora inválido"},
    {73, u"73–Número do controle do participante inválido"},
    {74, u"74–Cliente não cadastrado no CIOPE (desconto/vendor)"},
    {75, u"75–Quantidade de dias do prazo limite para recebimento de título vencido inválida"},
    {76, u"76–Título excluído automaticamente por decurso de prazo CIOPE (desconto/vendor)"},
    {77, u"77–Título vencido transferido para a conta 1 - carteira vinculada"},
    {80, u"80-Nosso número inválido"},
    {81, u"81-Data para concessão do desconto inválida"},
    {82, u"82-CEP do sacado inválido"},
    {83, u"83-Carteira/variação não localizada no cedente"},
    {84, u"84-Título não localizado na existência/Baixado por protesto"},
    {85, u"85-Recusa do Comando “41” – Parâmetro de Liquidação Parcial"},
    {99, u"99-Outros motivos"},
};

constexpr CodigoTexto kMotivosTipoCobranca400[] = {
    {0, u"00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {52, u"52-Reembolso de título vendor ou descontado"},
};

// The kinds that share one list of motives.
struct ListaMotivos {
  std::array<TZuvoTipoOcorrencia, 6> tipos{};
  size_t quantos = 0;
  std::span<const CodigoTexto> motivos;

  bool Contem(TZuvoTipoOcorrencia tipo) const {
    const auto fim = tipos.begin() + static_cast<std::ptrdiff_t>(quantos);
    return std::find(tipos.begin(), fim, tipo) != fim;
  }
};

consteval ListaMotivos Lista(std::initializer_list<TZuvoTipoOcorrencia> tipos, std::span<const CodigoTexto> motivos) {
  ListaMotivos l;
  for (TZuvoTipoOcorrencia t : tipos) l.tipos[l.quantos++] = t;
  l.motivos = motivos;
  return l;
}

constexpr ListaMotivos kListas240[] = {
    Lista({toRetornoBaixaAutomatica, toRetornoLiquidado, toRetornoLiquidadoSemRegistro}, kMotivosLiquidacao240),
    Lista({toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}, kMotivosExclusaoNegativacao),
    Lista({toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}, kMotivosInclusaoNegativacao),
    Lista({toRetornoDebitoTarifas}, kMotivosTarifas240),
    Lista({toRetornoRegistroRecusado, toRetornoInstrucaoRejeitada, toRetornoAlteracaoDadosRejeitados},
          kMotivosRecusa240),
};

// Consulted after the first table; its texts win where kind and motive meet.
constexpr ListaMotivos kListas240Complemento[] = {
    Lista({toRetornoBaixaAutomatica, toRetornoBaixaSolicitada, toRetornoDebitoEmConta}, kMotivosBaixa240),
    Lista({toRetornoRegistroConfirmado}, kMotivosEntrada240),
};

constexpr ListaMotivos kListas400[] = {
    Lista({toRetornoChequePendenteCompensacao, toRetornoLiquidado, toRetornoLiquidadoEmCartorio,
           toRetornoLiquidadoPorConta, toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro},
          kMotivosLiquidacao400),
    Lista({toRetornoComandoRecusado}, kMotivosRecusa400),
    Lista({toRetornoRegistroConfirmado}, kMotivosEntrada400),
    Lista({toRetornoBaixaAutomatica, toRetornoBaixaSolicitada, toRetornoDebitoEmConta}, kMotivosBaixa400),
    Lista({toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}, kMotivosExclusaoNegativacao),
    Lista({toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}, kMotivosInclusaoNegativacao),
    Lista({toRetornoTipoCobrancaAlterado, toRetornoTituloPagoEmCheque}, kMotivosTipoCobranca400),
};

const ListaMotivos* ListaDoTipo(std::span<const ListaMotivos> listas, TZuvoTipoOcorrencia tipo) {
  for (const ListaMotivos& l : listas)
    if (l.Contem(tipo)) return &l;
  return nullptr;
}

// A kind with a list of its own knows only its motives; any other kind names the motive.
std::u16string MotivoNaLista(std::span<const ListaMotivos> listas, TZuvoTipoOcorrencia tipo, int motivo) {
  const ListaMotivos* lista = ListaDoTipo(listas, tipo);
  if (!lista) return IntToStrZero(motivo, 2) + u" - Outros Motivos";
  const char16_t* texto = Texto(lista->motivos, motivo);
  return texto ? std::u16string(texto) : std::u16string();
}

// "A1" to "A9" and "B1" to "B9" are FEBRABAN's letters for the motives 101 to 109 and 111 to 119.
int CodigoMotivo240(const std::u16string& codigo) {
  if (codigo.size() == 2 && (codigo[0] == u'A' || codigo[0] == u'B') && codigo[1] >= u'1' && codigo[1] <= u'9')
    return (codigo[0] == u'A' ? 100 : 110) + (codigo[1] - u'0');
  return static_cast<int>(StrToInt64Def(codigo, 0));
}

// Restores a field of the layout when a reader leaves, whatever way it leaves.
template <class T>
class Restaura {
 public:
  Restaura(T& campo, T valorFinal) : campo_(campo), valorFinal_(valorFinal) {}
  ~Restaura() { campo_ = valorFinal_; }
  Restaura(const Restaura&) = delete;
  Restaura& operator=(const Restaura&) = delete;

 private:
  T& campo_;
  T valorFinal_;
};

}  // namespace

TZuvoEspeciesDoc TZuvoBancoBrasil::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

TZuvoInstrucoesRemessa TZuvoBancoBrasil::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

TZuvoBancoBrasil::TZuvoBancoBrasil(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 9;
  fpNome = u"Banco do Brasil";
  fpNumero = 1;
  // The real maximum depends on the agreement and the wallet.
  fpTamanhoMaximoNossoNum = 0;
  fpTamanhoConta = 12;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  // The collection wallets the bank's CNAB 400 and CNAB 240 manuals name.
  fpCarteiras = {u"11", u"12", u"15", u"16", u"17", u"18", u"31", u"51"};
  fpCodigosMoraAceitos = u"123";
}

bool TZuvoBancoBrasil::EhAPI() const { return fpAOwner->TipoCobranca() == TZuvoTipoCobranca::cobBancoDoBrasilAPI; }

// --- Nosso número and barcode -------------------------------------------------------------------

namespace {

// "01234567" is agreement 1234567 typed with a zero in front; the length picks the layout, so
// only zeros beyond the seventh digit go.
std::u16string SemZerosAlemDeSete(std::u16string convenio) {
  while (convenio.size() > 7 && convenio[0] == u'0') convenio.erase(0, 1);
  return convenio;
}

}  // namespace

std::u16string TZuvoBancoBrasil::Convenio() const {
  const std::u16string convenio = SemZerosAlemDeSete(Trim(Cedente().Convenio()));
  // Its digits alone, or written with its letters, would name another agreement: a mask's dots
  // are refused as any other sign, before its digits are counted.
  if (!convenio.empty() && !StrIsNumber(convenio))
    throw Exception(Format(u"%s: o convênio (pConvenio) \"%s\" não é só de dígitos: pontos, traços e letras são "
                           u"recusados, não retirados",
                           {fpNome, Trim(Cedente().Convenio())}));
  // Every rule of the layout turns on the agreement's length; a longer one fits none of them,
  // and its fields would keep only its first digits: another agreement.
  if (convenio.size() > 7)
    throw Exception(Format(u"%s: o convênio (pConvenio) \"%s\" tem %d dígitos, mais de 7",
                           {fpNome, Trim(Cedente().Convenio()), static_cast<int64_t>(convenio.size())}));
  return convenio;
}

int TZuvoBancoBrasil::CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string& NossoNumero,
                                                   const std::u16string&) {
  // The agreement argument is not read: the beneficiary's agreement decides.
  if (Trim(Cedente().Convenio()).empty())
    throw Exception(ZuvoStr(fpNome + u" requer que o Convênio do Cedente " + u"seja informado."));
  if (Carteira.empty())
    throw Exception(ZuvoStr(fpNome + u" requer que a carteira seja " + u"informada antes do Nosso Número."));
  const std::u16string w = Trim(Carteira);
  // The size alone refuses nothing: the barcode and the remittance refuse a longer agreement.
  const size_t l = SemZerosAlemDeSete(Trim(Cedente().Convenio())).size();
  const size_t n = Trim(NossoNumero).size();
  if (n > 10 && ((l == 6 && (w == u"16" || w == u"18")) || (l == 7 && (w == u"17" || w == u"18")))) return 17;
  // A CNAB 240 return gives the wallet's one-digit code, not the wallet that allows the free
  // 17-digit form; the number read there is the bank's own and must come in whole.
  if (fLendoRetorno240 && l == 6 && n > 10) return 17;
  if (l <= 4) return 7;
  if (l == 5) return 5;
  if (l == 6) return (w == u"12" || w == u"15" || w == u"17" || w == u"18") ? 5 : 11;
  return 10;
}

bool TZuvoBancoBrasil::NossoNumeroLivre17(TZuvoTitulo& ZuvoTitulo, int TamanhoMaximo) {
  if (Convenio().size() != 6) return false;
  const std::u16string w = Trim(ZuvoTitulo.Carteira());
  // A stored number of 17 digits can only have come in through the free form (a return file
  // reads it without the wallet that allows it).
  return ((w == u"16" || w == u"18") && TamanhoMaximo == 17) || ZuvoTitulo.NossoNumero().size() == 17;
}

bool TZuvoBancoBrasil::NossoNumeroSemDigito(TZuvoTitulo& ZuvoTitulo) {
  if (Convenio().size() == 7) return true;
  const int tam = CalcularTamMaximoNossoNumero(ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero(), {});
  return NossoNumeroLivre17(ZuvoTitulo, tam);
}

std::u16string TZuvoBancoBrasil::EncaixaNumero(const std::u16string& Numero, int Tamanho, const std::u16string& Prefixo,
                                               const char16_t* Campo) {
  const size_t tam = static_cast<size_t>(Tamanho);
  if (Numero.size() <= tam) return PadLeft(Numero, Tamanho, u'0');
  const std::u16string excesso = Numero.substr(0, Numero.size() - tam);
  // The bank's full number starts with the agreement; zeros in front are only the filling.
  if (SoZeros(excesso) || (!Prefixo.empty() && SemZerosAEsquerda(excesso) == SemZerosAEsquerda(Prefixo)))
    return Numero.substr(Numero.size() - tam);
  throw Exception(ZuvoStr(Format(u"%s: %s %s não cabe em %d posições", {fpNome, Campo, Numero, Tamanho})));
}

std::u16string TZuvoBancoBrasil::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string convenio = Convenio();
  const std::u16string& nn = ZuvoTitulo.NossoNumero();
  const size_t l = convenio.size();
  const int tam = CalcularTamMaximoNossoNumero(ZuvoTitulo.Carteira(), nn, {});
  std::u16string f;
  if (NossoNumeroLivre17(ZuvoTitulo, tam))
    f = EncaixaNumero(nn, 17, {}, u"Nosso Número");
  else if (l <= 4)
    f = PadLeft(convenio, 4, u'0') + EncaixaNumero(nn, 7, convenio, u"Nosso Número");
  else if (l <= 6)
    f = PadLeft(convenio, 6, u'0') + EncaixaNumero(nn, 5, convenio, u"Nosso Número");
  else if (l == 7)
    f = convenio + EncaixaNumero(nn, 10, convenio, u"Nosso Número");
  else
    f = nn;
  return EhAPI() ? u"000" + f : f;
}

std::u16string TZuvoBancoBrasil::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  fpModulo->CalculoPadrao();
  // Weights 9 down to 2 from the rightmost digit, then again from 9.
  fpModulo->SetMultiplicadorInicial(9);
  fpModulo->SetMultiplicadorFinal(2);
  fpModulo->SetDocumento(FormataNossoNumero(ZuvoTitulo));
  fpModulo->Calcular();
  // This bank's digit is the remainder itself, "X" for 10.
  const int resto = fpModulo->ModuloFinal();
  return resto == 10 ? u"X" : IntToStr(resto);
}

std::u16string TZuvoBancoBrasil::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // The maximum first: a missing agreement or wallet is refused before anything else.
  const int tam = CalcularTamMaximoNossoNumero(ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero(), {});
  std::u16string f = FormataNossoNumero(ZuvoTitulo);
  if (EhAPI()) f = Copy(f, 4, static_cast<int64_t>(f.size()));
  const TZuvoCedente& c = Cedente();
  const std::u16string convenio = Convenio();
  const size_t l = convenio.size();
  std::u16string corpo = IntToStrZero(fpNumero, 3) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                         FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento());
  if (NossoNumeroLivre17(ZuvoTitulo, tam)) {
    corpo += convenio + f + u"21";
  } else {
    if (l == 7) corpo += u"000000";
    corpo += f;
    if (l < 7) {
      // The agency and account as typed: their digits alone, or zeros, would pay another account.
      TRegistro agenciaConta = TRegistro::Parte(12, TRegistro::kCodigoDeBarras);
      agenciaConta.NObrigatorio(1, 4, c.Agencia(), u"Agência").NObrigatorio(5, 12, c.Conta(), u"Conta");
      corpo += std::move(agenciaConta).Texto();
    }
    corpo += ZuvoTitulo.Carteira();
  }
  // An agreement of another length than the bank's (or a wallet of other than two digits) would
  // give a barcode no bank can read: refuse it instead of printing it.
  if (corpo.size() != 43 || OnlyNumber(corpo).size() != 43)
    throw Exception(Format(u"%s: código de barras inválido para o convênio \"%s\" e a carteira \"%s\"",
                           {fpNome, convenio, ZuvoTitulo.Carteira()}));
  return Copy(corpo, 1, 4) + CalcularDigitoCodigoBarras(corpo) + Copy(corpo, 5, static_cast<int64_t>(corpo.size()));
}

std::u16string TZuvoBancoBrasil::NossoNumeroSemFormatacaoLerRetorno(const std::u16string& Convenio,
                                                                    const std::u16string&,
                                                                    const std::u16string& Linha) {
  const size_t l = Convenio.size();
  // The API kind writes "000" in front of the field (FormataNossoNumero): the number follows it.
  const int d = EhAPI() ? 3 : 0;
  if (l == 6 && Trim(LerCampo(Linha, 38 + d, 57)).size() == 17) return LerCampo(Linha, 38 + d, 54 + d);
  if (l <= 4) return LerCampo(Linha, 42 + d, 48 + d);
  if (l <= 6) return LerCampo(Linha, 44 + d, 48 + d);
  if (l == 7) return LerCampo(Linha, 45 + d, 54 + d);
  return LerCampo(Linha, 38 + d, 57);
}

// --- Printed fields ------------------------------------------------------------------------------

std::u16string TZuvoBancoBrasil::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string f = FormataNossoNumero(ZuvoTitulo);
  if (NossoNumeroSemDigito(ZuvoTitulo)) return f;
  return f + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoBrasil::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  // The account by its value: a blank or lettered one is refused, not printed as another.
  const std::u16string conta = NumeroImpresso(c.Conta(), u"Conta");
  if (EhAPI()) return c.Agencia() + u"/" + conta;
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" + ComDigito(conta, c.ContaDigito());
}

std::u16string TZuvoBancoBrasil::MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& modalidade = Cedente().Modalidade();
  return modalidade.empty() ? ZuvoTitulo.Carteira() : ZuvoTitulo.Carteira() + u"/" + modalidade;
}

// --- CNAB 240 remittance ---------------------------------------------------------------------------


std::u16string TZuvoBancoBrasil::GerarRegistroHeader240(int NumeroRemessa) {
  // A remittance that stopped half-way must not leave its counts to the next one.
  fQtMsg = 0;
  fSequencia240 = 0;
  const std::u16string convenio = Convenio();
  const TZuvoCedente& c = Cedente();
  TListadeBoletos& titulos = ZuvoBoleto().ListadeBoletos();
  const std::u16string carteira = titulos.Count() > 0 ? titulos[0].Carteira() : std::u16string();
  const int versao = VersaoArquivo240(fpLayoutVersaoArquivo);
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, PessoaCedente(c))
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .N(33, 41, convenio)
      .L(42, 45, u"0014")
      .NCodigo(46, 47, carteira, u"Carteira")
      .NObrigatorio(48, 50, c.Modalidade(), u"Modalidade")
      .Brancos(51, 52)
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .CodigoObrigatorio(58, 58, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .CodigoObrigatorio(71, 71, c.ContaDigito(), u"Dígito da conta")
      .Brancos(72, 72)
      .U(73, 102, TiraAcentos(c.NomeCedente()))
      .U(103, 132, fpNome)
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .N(152, 157, FormatDateTime(u"hhnnss", agora))
      .N(158, 163, NumeroRemessa)
      .N(164, 166, versao)
      .L(167, 171, u"00000")
      .Brancos(172, 191)
      .Zeros(192, 211)
      .Brancos(212, 222)
      .A(223, 225, versao == 30 ? u"CSP" : u"")
      .A(226, 228, versao == 30 ? u"000" : u"")
      .Brancos(229, 230)
      .Brancos(231, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, VersaoLote240(versao))
      .Brancos(17, 17)
      .L(18, 18, PessoaCedente(c))
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .N(34, 42, convenio)
      .L(43, 46, u"0014")
      .NCodigo(47, 48, carteira, u"Carteira")
      .NObrigatorio(49, 51, c.Modalidade(), u"Modalidade")
      .Brancos(52, 53)
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .CodigoObrigatorio(59, 59, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .CodigoObrigatorio(72, 72, c.ContaDigito(), u"Dígito da conta")
      .Brancos(73, 73)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 143)
      .Brancos(144, 183)
      .N(184, 191, NumeroRemessa)
      .Data(192, 199, agora, u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);

  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoBancoBrasil::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  const TZuvoCedente& c = Cedente();
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);
  const bool email = t.CarteiraEnvio() == TZuvoCarteiraEnvio::tceBancoEmail;

  // Wallets where the bank numbers the title send zeros until it has done so.
  std::u16string nossoNumero;
  if (!(EhUmDe(CarteiraNumerica(t), {11, 31, 51, 12, 15, 17}) &&
        c.ResponEmissao() != TZuvoResponEmissao::tbCliEmite && StrToInt64Def(t.NossoNumero(), 0) == 0)) {
    nossoNumero = FormataNossoNumero(t);
    if (!NossoNumeroSemDigito(t)) nossoNumero += CalcularDigitoVerificador(t);
  }

  // C026/C027: the bank takes "1" protest in calendar days (6 to 29, 35 or 40), "2" in business
  // days (the 3rd, 4th or 5th) and "3" none; its negative listing ("8") it does not take.
  const int diasProtesto = DiasProtestoRemessa(t);
  const bool protestoUteis = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis;
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), diasProtesto, ProtestoAceito(protestoUteis, diasProtesto, false),
                   fpNome, kProtestosAceitos240);
  const bool protesta = diasProtesto > 0;
  const std::u16string codigoProtesto = !protesta ? u"3" : protestoUteis ? u"2" : u"1";

  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240);
  // Interest an amount a day or a monthly rate (C018), another kind as the one it comes to
  // exactly. Without a code of the host's, the one of the kind, for this record only: kept in the
  // title, "3" would drop interest added before the next remittance.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const bool comJuros = t.ValorMoraJuros() > Currency();
  const std::u16string codigoMora = CodigoJurosFebraban(t, juros);
  // C021: "O Banco do Brasil só trata os códigos '1', '2' e '3'"; the second and third discounts of
  // segment R are "Campo não tratado".
  using enum TZuvoTipoDesconto;
  ExigeDescontosQueCabem(t, fpNome, 1);
  const DescontoRegistro desconto = DescontoRemessa(
      t, 1, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada, tdValorAntecipacaoDiaCorrido}, 2, fpNome);
  // G074: "Sistema aceita a mesma data do vencimento, ou dia seguinte"; C019: "Não há carência de
  // juros". Both are written as the first day they are charged, the day after the due date.
  ExigeMultaDoDiaSeguinte(t, fpNome);
  ExigeJurosDoDiaSeguinte(t, fpNome);
  // Segment P has no write-off the bank reads (224-227): a write-off date of a registration
  // would be lost.
  if (movimento == u"01" && DiasBaixaRemessa(t) > 0)
    throw Exception(Format(u"O %s não recebe a data de baixa no arquivo de remessa CNAB 240: o banco baixa o título "
                           u"no prazo cadastrado na carteira do beneficiário",
                           {fpNome}));

  auto inicio = [&](TRegistro& r, const char16_t* segmento) -> TRegistro& {
    return r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++fSequencia240)
        .L(14, 14, segmento)
        .Brancos(15, 15)
        .L(16, 17, movimento);
  };

  TRegistro p(240);
  inicio(p, u"P")
      .NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .CodigoObrigatorio(23, 23, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .CodigoObrigatorio(36, 36, c.ContaDigito(), u"Dígito da conta")
      .Brancos(37, 37);
  if (nossoNumero.empty())
    p.Zeros(38, 57);
  else
    p.A(38, 57, nossoNumero);
  p.L(58, 58, CodigoCarteira240(t))
      .L(59, 59, u"1")
      .A(60, 60, DefineTipoDocumento())
      .L(61, 62, CodigoEmissao240(c.ResponEmissao(), email))
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 106, u"00000 ")
      .A(107, 108, especie)
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .A(118, 118, Trim(codigoMora))
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, !comJuros ? 0 : t.CodigoMora().empty() ? juros.digitos : t.ValorMoraJuros().CentsHalfEven(),
         u"Valor de juros de mora")
      .L(142, 142, CodigoDescontoFebraban(desconto))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .A(196, 220, t.SeuNumero())
      .L(221, 221, protesta ? codigoProtesto : u"3")
      .N(222, 223, protesta ? diasProtesto : 0)
      // The bank's manual: "Campo não tratado pelo sistema. Informar 'zeros'": it writes titles
      // off as the beneficiary's wallet is registered with it.
      .Zeros(224, 227);
  p.L(228, 229, u"09").Zeros(230, 239).Brancos(240, 240);

  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& a = s.SacadoAvalista();
  TRegistro q(240);
  inicio(q, u"Q")
      .L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do sacado")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, a.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : a.CNPJCPF().empty() ? u"0" : u"1")
      .DocumentoSeHouver(155, 169, a.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, a.NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 232)
      .Brancos(233, 240);

  TRegistro r(240);
  inicio(r, u"R")
      .Zeros(18, 65)
      .L(66, 66, CodigoMulta(t, u"0"))
      .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(75, 89, MultaCentesimos(t, fpNome), u"Multa")
      .Brancos(90, 99)
      .A(100, 139, PrimeiraMensagemSemAvalista(t))
      .Brancos(140, 199)
      .Zeros(200, 207)
      .Zeros(208, 231)
      .Brancos(232, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto();
  if (email) {
    TRegistro e(240);
    inicio(e, u"S").L(18, 18, u"8").L(19, 20, u"00").A(21, 160, s.Email()).L(161, 162, u"00").Brancos(163, 240);
    texto += u"\r\n" + e.Texto();
    ++fQtMsg;
  }
  return texto;
}

std::u16string TZuvoBancoBrasil::GerarRegistroTrailler240(TStringList& ARemessa) {
  // The driver collects the headers and one entry per title: three segments per title, plus
  // the S segments, plus the batch's own header and trailer (and the file's in the second).
  const int linhas = ARemessa.Count();
  const int qtMsg = fQtMsg;
  fQtMsg = 0;
  fSequencia240 = 0;

  // The manual's batch trailer carries the records of the batch alone: "Informar Zeros e
  // 'brancos'" where FEBRABAN's has the collection's totals.
  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, 3 * linhas + qtMsg - 1)
      .Zeros(24, 115)
      .Brancos(116, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, 3 * linhas + qtMsg + 1)
      .Brancos(30, 35)
      .Brancos(36, 240);

  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

// --- CNAB 400 remittance ---------------------------------------------------------------------------

void TZuvoBancoBrasil::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string convenio = Convenio();
  const bool convenio7 = convenio.size() > 6;

  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NAgenciaConta(27, 30, c.Agencia(), u"Agência")
      .CodigoObrigatorio(31, 31, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(32, 39, c.Conta(), u"Conta")
      .CodigoObrigatorio(40, 40, c.ContaDigito(), u"Dígito da conta")
      .N(41, 46, convenio7 ? u"000000" : convenio)
      .A(47, 76, c.NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, fpNome)
      .Data(95, 100, Now(), u"ddmmyy")
      .N(101, 107, NumeroRemessa);
  if (convenio7)
    r.Brancos(108, 129).N(130, 136, convenio).Brancos(137, 394);
  else
    r.Brancos(108, 394);
  r.N(395, 400, 1);
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoBancoBrasil::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const std::u16string convenio = Convenio();
  const bool convenio7 = convenio.size() > 6;
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400);
  ExigeJurosDoDiaSeguinte(t, fpNome);
  // The manual's registration has no negative listing, and no write-off: the type 5 fine record
  // ends in blanks, and the bank writes titles off as the wallet is registered.
  RecusaSemCampos(t, fpNome, {.baixa = movimento == u"01", .negativacao = true, .instrucao3 = true});
  // The guarantor goes as its name and document, in the field of the first message line.
  const TZuvoSacadoAvalista& dadosAvalista = t.Sacado().SacadoAvalista();
  if (!Trim(dadosAvalista.NomeAvalista()).empty() && Trim(dadosAvalista.CNPJCPF()).empty())
    RecusaSemCampo(fpNome, u"o sacador avalista sem o seu CNPJ/CPF");
  // Interest an amount a day and the discount an amount up to a date (notes 10 and 11): a rate or
  // a percentage goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);

  // Wallets where the bank numbers the title send zeros and no digit.
  const int64_t w = CarteiraNumerica(t);
  const bool bancoNumera = EhUmDe(w, {11, 31, 51}) ||
                           (EhUmDe(w, {12, 15, 17}) && c.ResponEmissao() != TZuvoResponEmissao::tbCliEmite);
  std::u16string nossoNumero, digito;
  if (!bancoNumera) {
    nossoNumero = FormataNossoNumero(t);
    digito = CalcularDigitoVerificador(t);
    // Only the API kind's leading zeros may be left out; a longer number would be cut.
    nossoNumero = EncaixaNumero(nossoNumero, convenio7 ? 17 : 11, {}, u"Nosso Número");
  }
  InteiroEstrito(t.Carteira());

  const Instrucoes400 instrucoes = InstrucoesDoComando400(t, movimento, fpNome);
  const int64_t diasBaixa = movimento == u"01" ? DiasParaBaixa(t) : -1;
  const std::u16string dias = instrucoes.dias;
  const std::u16string avalista = Trim(dadosAvalista.CNPJCPF()).empty() ? u"" : u"A";

  TRegistro r(400);
  if (convenio7) {
    r.L(1, 1, u"7")
        .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
        .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
        .NAgenciaConta(18, 21, c.Agencia(), u"Agência")
        .CodigoObrigatorio(22, 22, c.AgenciaDigito(), u"Dígito da agência")
        .NAgenciaConta(23, 30, c.Conta(), u"Conta")
        .CodigoObrigatorio(31, 31, c.ContaDigito(), u"Dígito da conta")
        .Direita(32, 38, convenio)
        .A(39, 63, t.SeuNumero());
    if (bancoNumera)
      r.Zeros(64, 80);
    else
      r.N(64, 80, nossoNumero);
    r.L(81, 84, u"0000")
        .Brancos(85, 87)
        .A(88, 88, avalista)
        .Brancos(89, 91)
        .NObrigatorio(92, 94, c.Modalidade(), u"Modalidade")
        .Zeros(95, 101);
  } else {
    r.L(1, 1, u"1")
        .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
        .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
        .NAgenciaConta(18, 21, c.Agencia(), u"Agência")
        .CodigoObrigatorio(22, 22, c.AgenciaDigito(), u"Dígito da agência")
        .NAgenciaConta(23, 30, c.Conta(), u"Conta")
        .CodigoObrigatorio(31, 31, c.ContaDigito(), u"Dígito da conta")
        .Direita(32, 37, convenio)
        .A(38, 62, t.SeuNumero());
    if (bancoNumera)
      r.Zeros(63, 73).Brancos(74, 74);
    else
      r.Direita(63, 73, nossoNumero).A(74, 74, digito);
    r.L(75, 78, u"0000")
        .Brancos(79, 81)
        .A(82, 82, avalista)
        .Brancos(83, 85)
        .NObrigatorio(86, 88, c.Modalidade(), u"Modalidade")
        .Zeros(89, 101);
  }

  const TZuvoSacado& s = t.Sacado();
  r.A(102, 106, TipoCobranca400(t, c))
      .NCodigo(107, 108, t.Carteira(), u"Carteira")
      .L(109, 110, movimento)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"001")
      .L(143, 146, u"0000")
      .Brancos(147, 147)
      .L(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .A(157, 160, instrucoes.campo)
      .N(161, 173, juros.digitos, u"Valor de juros de mora");
  // 174 to 192 hold what the command reads (note 11): the receiving term's days (39), the interest
  // (16) or the fine (35) with its code, the waiver of the fine (36, "9" and zeros, whatever fine
  // the title was registered with), nothing for the commands that take nothing away (32, 38), the
  // discount otherwise.
  if (movimento == u"39") {
    r.N(174, 176, DiasEntre(t.Vencimento(), std::max(t.DataLimitePagto(), t.DataBaixa())),
        u"Prazo limite para recebimento")
        .Zeros(177, 192);
  } else if (movimento == u"32" || movimento == u"38") {
    r.Zeros(174, 192);
  } else if (movimento == u"16") {
    r.L(174, 174, u"1").Zeros(175, 180).N(181, 192, juros.digitos, u"Valor de juros de mora");
  } else if (movimento == u"36") {
    r.L(174, 174, u"9").Zeros(175, 192);
  } else if (movimento == u"35") {
    r.L(174, 174, CodigoMulta(t, u"9"))
        .Data(175, 180, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyy")
        .N(181, 192, MultaCentesimos(t, fpNome), u"Multa");
  } else {
    // A discount without its date runs to the due date.
    if (desconto.digitos > 0)
      r.Data(174, 179, desconto.data, u"ddmmyy");
    else
      r.Zeros(174, 179);
    r.N(180, 192, desconto.digitos, u"Valor do desconto");
  }
  r.Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, PessoaSacado400(s.Pessoa()))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 271, s.NomeSacado())
      .Brancos(272, 274)
      .A(275, 314,
         LogradouroComNumero(Trim(s.Logradouro()), u", ", Trim(s.Numero()), 40) + u", " + Trim(s.Complemento()))
      .A(315, 326, Trim(s.Bairro()))
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, Trim(s.Cidade()))
      .A(350, 351, s.UF())
      .A(352, 391, Observacao400(t));
  int64_t n;
  if (TryStrToInt64(dias, n))
    r.N(392, 393, n, u"Dias para protesto");
  else
    r.N(392, 393, dias, u"Dias para protesto");
  r.Brancos(394, 394).N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(r.Texto()));

  if (movimento != u"01") return;
  TRegistro multa(400);
  multa.L(1, 1, u"5")
      .L(2, 3, u"99")
      .L(4, 4, CodigoMulta(t, u"9"))
      // "Data de Inicio da Cobrança da Multa": the first day it is charged.
      .Data(5, 10, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyy")
      .N(11, 22, MultaCentesimos(t, fpNome), u"Multa");
  if (diasBaixa >= 0)
    multa.N(23, 25, diasBaixa);
  else
    multa.Brancos(23, 25);
  multa.Brancos(26, 394).N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(multa.Texto()));
}

TZuvoEspeciesDoc TZuvoBancoBrasil::Especies400() { return kEspecies400; }

void TZuvoBancoBrasil::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1);
  ARemessa.Add(r.Texto());
}

// --- Return reading --------------------------------------------------------------------------------

void TZuvoBancoBrasil::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  TZuvoCedente& c = Cedente();
  const std::u16string& header = ARetorno[0];
  if (LerInteiro(header, 1, 3, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  boleto.SetDataArquivo(LerData(header, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(header, 158, 163, 0)));
  const bool pessoaFisica = LerCampo(header, 18, 18) == u"1";
  const std::u16string nome = Trim(LerCampo(header, 73, 102));
  const std::u16string documento = DocumentoLimpo(LerCampo(header, pessoaFisica ? 22 : 19, 32));
  const std::u16string convenio = SemZerosAEsquerda(Trim(LerCampo(header, 33, 41)));
  // The bank carries the wallet in the file header, after the agreement and the collection code,
  // as the remittance's header gives it; column 58 of segment T is FEBRABAN's kind of collection
  // (7 for this bank's), which read as the wallet gave every title another wallet and barcode.
  // Only a header without it leaves the wallet to that column, as before.
  const std::u16string carteira = LerInteiro(header, 46, 47, 0) != 0 ? LerCampo(header, 46, 47) : std::u16string();

  ValidarDadosRetorno(u"", u"", documento);
  if (boleto.LeCedenteRetorno()) {
    c.SetTipoInscricao(pessoaFisica ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    c.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(c, documento);
    c.SetConvenio(convenio);
    c.SetAgencia(Trim(LerCampo(header, 53, 57)));
    c.SetAgenciaDigito(LerCampo(header, 58, 58));
    c.SetConta(Trim(LerCampo(header, 59, 70)));
    c.SetContaDigito(LerCampo(header, 71, 71));
  }

  boleto.ListadeBoletos().Clear();
  Restaura<int> maximo(fpTamanhoMaximoNossoNum, 10);
  Restaura<bool> lendo(fLendoRetorno240, false);
  fpTamanhoMaximoNossoNum = 20;
  fLendoRetorno240 = true;

  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      t.SetSeuNumero(LerCampo(linha, 106, 130));
      t.SetNumeroDocumento(LerCampo(linha, 59, 73));
      t.SetCarteira(carteira.empty() ? LerCampo(linha, 58, 58) : carteira);
      const TDateTime vencimento = LerData(linha, 74, 81, u"ddmmyyyy");
      if (vencimento > 0) t.SetVencimento(vencimento);
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetNossoNumero(NossoNumeroSemFormatacaoLerRetorno(c.Convenio(), t.Carteira(), linha));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
      const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      for (int col = 214; col <= 222; col += 2) {
        const std::u16string motivo = LerCampo(linha, col, col + 1);
        if (Trim(motivo).empty()) continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricao(tipo, CodigoMotivo240(motivo)));
      }
    } else if (segmento == u"U" && titulo) {
      TZuvoTitulo& t = *titulo;
      t.SetCodigoLiquidacao(LerCampo(linha, 16, 17));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorPago(LerValor(linha, 78, 92));
      // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
      t.SetValorRecebido(LerValor(linha, 78, 92));
      const TDateTime ocorrencia = LerData(linha, 138, 145, u"ddmmyyyy");
      if (ocorrencia > 0) t.SetDataOcorrencia(ocorrencia);
      const TDateTime credito = LerData(linha, 146, 153, u"ddmmyyyy");
      if (credito > 0) t.SetDataCredito(credito);
    }
  }
}

void TZuvoBancoBrasil::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoCedente& c = Cedente();
  if (ZuvoBoleto().LeCedenteRetorno()) {
    const std::u16string& header = ARetorno[0];
    const std::u16string convenio6 = Trim(LerCampo(header, 41, 46));
    c.SetConvenio(StrToInt64Def(convenio6, 0) != 0 ? convenio6 : Trim(LerCampo(header, 150, 156)));
  }
  if (Trim(c.Convenio()).size() < 7)
    LerRetorno400Pos6(ARetorno);
  else
    LerRetorno400Pos7(ARetorno);
}

namespace {

// Where the two CNAB 400 return layouts part: everything not named here is read alike.
struct Leiaute400 {
  int tamanhoMaximoNossoNum;
  int convenioIni, convenioFim;  // header: beneficiary code and agreement
  bool aceitaRegistro7;          // detail lines may start with "7" as well as "1"
  int seuNumeroIni;              // 25 characters
  std::u16string (*nossoNumero)(TZuvoBancoBrasil& banco, const std::u16string& convenio, const std::u16string& linha,
                                const std::u16string& carteira);
  bool liquidacaoComoLida;  // the settlement code as read, or as a number without leading zero
  int motivoIni;            // 2 characters
  bool motivoAcimaDe84;     // occurrences above 84 carry a motive too
  bool motivoEstrito;       // a non-numeric motive stops the reading instead of counting as 0
};

std::u16string NossoNumero400Pos6(TZuvoBancoBrasil& banco, const std::u16string& convenio,
                                  const std::u16string& linha, const std::u16string& carteira) {
  // Agreement (4) and sequence (7): the whole sequence, not its last 5 digits.
  if (Trim(convenio).size() <= 4) return LerCampo(linha, 67, 73);
  const std::u16string campo = LerCampo(linha, 63, 73);
  return banco.CalcularTamMaximoNossoNumero(carteira, Trim(campo), {}) == 11 ? campo : LerCampo(linha, 69, 73);
}

std::u16string NossoNumero400Pos7(TZuvoBancoBrasil&, const std::u16string&, const std::u16string& linha,
                                  const std::u16string&) {
  return LerCampo(linha, 71, 80);
}

constexpr Leiaute400 kLeiaute400Pos6{11, 41, 46, false, 38, NossoNumero400Pos6, false, 81, true, true};
constexpr Leiaute400 kLeiaute400Pos7{20, 150, 156, true, 39, NossoNumero400Pos7, true, 87, false, false};

}  // namespace

void TZuvoBancoBrasil::LerRetorno400Pos6(const TLinhasRetorno& ARetorno) { LerRetorno400Convenio(ARetorno, false); }

void TZuvoBancoBrasil::LerRetorno400Pos7(const TLinhasRetorno& ARetorno) { LerRetorno400Convenio(ARetorno, true); }

void TZuvoBancoBrasil::LerRetorno400Convenio(const TLinhasRetorno& ARetorno, bool Convenio7) {
  const Leiaute400& v = Convenio7 ? kLeiaute400Pos7 : kLeiaute400Pos6;
  TZuvoBoleto& boleto = ZuvoBoleto();
  TZuvoCedente& c = Cedente();
  Restaura<int> maximo(fpTamanhoMaximoNossoNum, 10);
  fpTamanhoMaximoNossoNum = v.tamanhoMaximoNossoNum;

  const std::u16string& header = ARetorno[0];
  if (LerInteiro(header, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nome = Trim(LerCampo(header, 47, 76));
  const std::u16string agencia = Trim(LerCampo(header, 27, 30));
  const std::u16string agenciaDigito = LerCampo(header, 31, 31);
  const std::u16string conta = Trim(LerCampo(header, 32, 39));
  const std::u16string contaDigito = LerCampo(header, 40, 40);
  const std::u16string codigo = Trim(LerCampo(header, v.convenioIni, v.convenioFim));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(header, 101, 107, 0)));
  boleto.SetDataArquivo(LerData(header, 95, 100, u"ddmmyy", 0));

  ValidarDadosRetorno(agencia, conta);
  if (boleto.LeCedenteRetorno()) {
    c.SetNomeCedente(nome);
    c.SetAgencia(agencia);
    c.SetAgenciaDigito(agenciaDigito);
    c.SetConta(conta);
    c.SetContaDigito(contaDigito);
    // The header carries the agreement; the beneficiary code, which no record of this bank
    // carries, stays as it was.
    c.SetConvenio(codigo);
  }

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    const std::u16string registro = LerCampo(linha, 1, 1);
    if (registro != u"1" && !(v.aceitaRegistro7 && registro == u"7")) continue;

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, v.seuNumeroIni, v.seuNumeroIni + 24));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    const int ocorrencia = static_cast<int>(LerInteiro(linha, 109, 110, 0));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    t.SetCarteira(LerCampo(linha, 107, 108));
    t.SetNossoNumero(v.nossoNumero(*this, c.Convenio(), linha, t.Carteira()));
    t.SetValorDespesaCobranca(LerValor(linha, 182, 188));
    t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    const TDateTime credito = LerData(linha, 176, 181, u"ddmmyy");
    if (credito > 0) t.SetDataCredito(credito);

    if (EhUmDe(ocorrencia, {5, 6, 7, 8, 15, 46})) {
      t.SetCodigoLiquidacao(v.liquidacaoComoLida ? LerCampo(linha, 109, 110) : IntToStr(ocorrencia));
      t.SetCodigoLiquidacaoDescricao(TipoOcorrenciaToDescricao(tipo));
    }
    if ((ocorrencia >= 2 && ocorrencia <= 10) || (v.motivoAcimaDe84 && ocorrencia > 84)) {
      // A blank motive is no motive ("00"), as in the default reader: it never stops the file.
      std::u16string motivo = LerCampo(linha, v.motivoIni, v.motivoIni + 1);
      if (Trim(motivo).empty()) motivo = u"00";
      // One that is not a number keeps its code without words: read as 0 it would take the words of
      // "00" ("Por meio magnético" beside an entry).
      int64_t codigoMotivo = 0;
      bool numero = true;
      if (v.motivoEstrito)
        codigoMotivo = LerInteiro(linha, v.motivoIni, v.motivoIni + 1);
      else
        numero = TryStrToInt64(motivo, codigoMotivo);
      t.MotivoRejeicaoComando().Add(motivo);
      t.DescricaoMotivoRejeicaoComando().Add(
          numero ? CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(codigoMotivo)) : std::u16string());
    }
  }
}

// --- Code tables -------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBrasil::CodOcorrenciaToTipo(int CodOcorrencia) {
  const bool c240 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
  const CodigoTipo* achado = c240 ? PorCodigo(kRetorno240, CodOcorrencia) : PorCodigo(kRetorno400, CodOcorrencia);
  if (!achado) achado = PorCodigo(kRetornoComum, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoBrasil::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = nullptr;
  if (ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240) {
    achado = PorTipo(kRetorno240, TipoOcorrencia);
  } else {
    // Every kind the reader gives for a code answers that code, so that a title read from a
    // file keeps its code and description.
    achado = PorTipo(kRetorno400, TipoOcorrencia);
    if (!achado) achado = PorTipo(kSinonimos400, TipoOcorrencia);
  }
  if (!achado) achado = PorTipo(kRetornoComum, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : u"02";
}

std::u16string TZuvoBancoBrasil::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const int codigo = static_cast<int>(StrToInt64Def(TipoOcorrenciaToCod(TipoOcorrencia), 0));
  const bool c240 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
  const char16_t* texto = c240 ? Texto(kDescricao240, codigo) : Texto(kDescricao400, codigo);
  return texto ? std::u16string(texto) : std::u16string();
}

std::u16string TZuvoBancoBrasil::DescricaoDoCodigo(int codigo) {
  const bool c240 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
  const char16_t* texto = c240 ? Texto(kDescricao240, codigo) : Texto(kDescricao400, codigo);
  return texto ? std::u16string(texto) : std::u16string();
}

std::u16string TZuvoBancoBrasil::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  if (ZuvoBoleto().LayoutRemessa() != TZuvoLayoutRemessa::c240)
    return MotivoNaLista(kListas400, TipoOcorrencia, CodMotivo);
  std::u16string texto = MotivoNaLista(kListas240, TipoOcorrencia, CodMotivo);
  if (const ListaMotivos* lista = ListaDoTipo(kListas240Complemento, TipoOcorrencia))
    if (const char16_t* complemento = Texto(lista->motivos, CodMotivo)) texto = complemento;
  return texto;
}

TZuvoTipoOcorrencia TZuvoBancoBrasil::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
  switch (CodOcorrencia) {
    case 2: return toRemessaBaixar;
    case 4: return toRemessaConcederAbatimento;
    case 5: return toRemessaCancelarAbatimento;
    case 6: return toRemessaAlterarVencimento;
    case 7: return toRemessaAlterarControleParticipante;
    case 8: return toRemessaAlterarNumeroControle;
    case 9: return toRemessaProtestar;
    case 10: return toRemessaCancelarInstrucaoProtestoBaixa;
    case 11: return toRemessaDispensarJuros;
    case 12: return toRemessaAlterarNomeEnderecoSacado;
    case 31: return toRemessaOutrasOcorrencias;
    case 32: return toRemessaCancelarDesconto;
    case 40: return toRemessaAlterarModalidade;
    default: return toRemessaRegistrar;
  }
}

void TZuvoBancoBrasil::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const {
  if (familia != TZuvoLayoutRemessa::c400) return;
  const TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  const std::u16string codigo = CodigoInstrucaoRemessa(tipo, familia);
  const auto recusa = [&](const std::u16string& porque) {
    throw Exception(Format(u"A instrução %s (comando %s) do %s: %s", {EnumName(tipo), codigo, fpNome, porque}));
  };
  if (codigo == u"02") {
    const std::u16string fim = CodigoBaixa400(t);
    if (fim != u"42" && fim != u"44" && fim != u"46")
      recusa(u"a instrução 1 (pInstrucao1) \"" + Trim(t.Instrucao1()) +
             u"\" não é 42 (devolver), 44 (baixar) nem 46 (entregar ao sacado franco de pagamento), os códigos "
             u"que o banco lê no pedido de baixa (posições 157 a 158)");
  } else if (codigo == u"39" && t.DataLimitePagto() < t.Vencimento() && t.DataBaixa() < t.Vencimento()) {
    // The days after the due date the bank still receives the title (note 11 d): none before it.
    recusa(u"o banco lê os dias após o vencimento em que recebe o título (posições 174 a 176), e a data limite de "
           u"pagamento (DataLimitePagto) " + DateToStr(t.DataLimitePagto()) + u" é anterior ao vencimento (pVencimento) " +
           DateToStr(t.Vencimento()));
  }
}

bool TZuvoBancoBrasil::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const {
  // Note 09 c: the CNAB 400 command "09" without a term is "00", "O Sistema de Cobrança do Banco
  // assumirá o prazo de protesto de 5 (cinco) dias úteis".
  return familia == TZuvoLayoutRemessa::c400;
}

std::u16string_view TZuvoBancoBrasil::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223" : u"157 a 158";
}

// --- Required beneficiary data ---------------------------------------------------------------------

void TZuvoBancoBrasil::EhObrigatorioAgenciaDV() {
  if (!EhAPI()) TZuvoBancoClass::EhObrigatorioAgenciaDV();
}

void TZuvoBancoBrasil::EhObrigatorioContaDV() {
  if (!EhAPI()) TZuvoBancoClass::EhObrigatorioContaDV();
}

}  // namespace tavro
