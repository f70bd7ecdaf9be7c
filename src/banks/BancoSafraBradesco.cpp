/*
 * Writes CNAB 400 remittances and reads their returns for titles numbered under bank 237 whose
 * files are exchanged with Safra, 422. The header, the trailer, the common return columns and many
 * field rules come from namespace safra; the detail record, the nosso número with its year and the
 * free field are built here. GerarRegistroHeader400 resets the count, total and remittance number
 * held in members, the details add to the first two, and the trailer writes all three, so the
 * calls must run header, details, trailer. Reading a return checks the header's bank and
 * beneficiary first, then rebuilds the component's title list from the detail lines, translating
 * occurrences and reasons through the code tables.
 */
#include "banks/BancoSafraBradesco.h"

#include <optional>

#include "banks/BancoSafra.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes ---------------------------------------------------------------------------

// The files come from Safra: its CNAB 400 table (the manual of 2016, 6.2.2, with the codes of 2010,
// 6.2.1, it no longer lists), in the layout's spelling.
constexpr CodigoTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoParcialmente},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoEntradaBorderoManual},
    {18, toRetornoAlteracaoUsoCedente},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoTransferenciaCedente},
    {23, toRetornoEncaminhadoACartorio},
    {40, toRetornoBaixaPorProtesto},
    {41, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {42, toRetornoRetiradoDeCartorio},
    {43, toRetornoDespesasProtesto},
    {44, toRetornoDebitoDiretoAutorizado},
    {45, toRetornoDebitoDiretoNaoAutorizado},
    {51, toRetornoRecebimentoInstrucaoAlterarValorTitulo},
    {52, toRetornoAlteracaoDataEmissao},
    {53, toRetornoAlteracaoEspecie},
    {54, toRetornoAlteracaoSeuNumero},
    {56, toRetornoConfirmacaoRecebPedidoNegativacao},
    {57, toRetornoConfirmacaoPedidoExclNegativacao},
    {58, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar},
    {60, toRetornoEqualizacaoVendor},
    {77, toRetornoRecebimentoInstrucaoAlterarJuros},
};

// TipoOcorrenciaToDescricao reaches these texts through kRetorno, from kind to code to text, so
// the two tables must hold the same codes. A code added to kRetorno alone would be described by an
// empty text.
constexpr CodigoTexto kDescricao[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferencia de Carteira (Entrada)"},
    {5, u"05-Transferencia de Carteira (Baixa)"},
    {6, u"06-Liquidacao Normal"},
    {7, u"07-Liquidacao Parcial"},
    {9, u"09-Baixado Automaticamente"},
    {10, u"10-Baixado Conforme Instrucoes"},
    {11, u"11-Titulos em Ser (Para Arquivo Mensal)"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Liquidacao em Cartorio"},
    {16, u"16-Baixado por Entrega Franco de Pagamento"},
    {17, u"17-Entrada por Bordero Manual"},
    {18, u"18-Alteracao de Uso do Cedente"},
    {19, u"19-Confirmacao de Instrucao de Protesto"},
    {20, u"20-Confirmacao de Sustar Protesto"},
    {21, u"21-Transferencia de Beneficiario"},
    {23, u"23-Titulo Enviado a Cartorio"},
    {40, u"40-Baixa de Titulo Protestado"},
    {41, u"41-Liquidacao de Titulo Baixado"},
    {42, u"42-Titulo Retirado do Cartorio"},
    {43, u"43-Despesa de Cartorio"},
    {44, u"44-Aceite do Titulo DDA pelo Pagador"},
    {45, u"45-Nao Aceite do Titulo DDA pelo Pagador"},
    {51, u"51-Valor do Titulo Alterado"},
    {52, u"52-Acerto de Data de Emissao"},
    {53, u"53-Acerto de Cod Especie Docto"},
    {54, u"54-Alteracao de Seu Numero"},
    {56, u"56-Instrucao Negativacao Aceita"},
    {57, u"57-Instrucao Baixa de Negativacao Aceita"},
    {58, u"58-Instrucao Nao Negativar Aceita"},
    {60, u"60-Equalizacao Vendor"},
    {77, u"77-Alt. Instr. Cobr. - Juros"},
};

// The layout writes no CNAB 240 records: registration alone.
constexpr TZuvoInstrucaoRemessa kSoRegistro[] = {{toRemessaRegistrar, u"01"}};

// The title characteristic of 108, the collection the bank names by it.
std::u16string CaracteristicaDoTitulo(const TZuvoTitulo& t) {
  // The same value goes to position 108 of the detail and to the instruction check in
  // ValidarDadosInstrucao, so a title of another characteristic is refused by both.
  switch (t.CaracTitulo()) {
    case TZuvoCaracTitulo::tcSimples: return u"1";
    case TZuvoCaracTitulo::tcVinculada: return u"2";
    default:
      throw Exception(ZuvoStr(u"Característica do título não aceita pelo Banco Safra (boleto Bradesco): use Simples "
                              u"ou Vinculada"));
  }
}

// What 111-120 carry: the host's own number, or else the document number, its key for the return.
std::u16string SeuNumero(const TZuvoTitulo& t) {
  // A number made only of blanks counts as missing. The document number that replaces it is judged
  // against the ten positions 111 to 120, and ValidarDadosInstrucao checks the very text the
  // record will carry.
  return Trim(t.SeuNumero()).empty() ? TZuvoBancoClass::NumeroDocumentoQueCabe(t.NumeroDocumento(), 111, 120)
                                     : t.SeuNumero();
}

// The two-digit year the title was issued, part of its nosso número. A title without a document
// date has no year to number it with.
std::u16string AnoDocumento(const TZuvoTitulo& t) {
  // A date of zero or below means none was given. The check digit, the free field and the printed
  // number all pass through here, so none of them can be produced without a document date.
  if (t.DataDocumento() <= 0)
    throw Exception(ZuvoStr(u"Data do documento não informada: o Nosso Número do Banco Safra (boleto Bradesco) leva "
                            u"o ano de emissão"));
  // The year is padded to two digits because the free field has fixed widths: 2024 gives "24" and
  // 2005 gives "05". Changing the document date to another year therefore changes the barcode and
  // the printed number of a title already issued.
  return IntToStrZero(YearOf(t.DataDocumento()) % 100, 2);
}

// Safra's CNAB 400 kinds, as in its own layout.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"DS", u"09"}};

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoSafraBradesco::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

// The files go to Safra, which reads their instructions as in its own.
TZuvoInstrucoesRemessa TZuvoBancoSafraBradesco::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  // A CNAB 240 query gets registration alone; the instructions Safra reads belong to its CNAB 400
  // detail.
  if (familia == TZuvoLayoutRemessa::c240) return kSoRegistro;
  return safra::InstrucoesRemessa400();
}

void TZuvoBancoSafraBradesco::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa) const {
  // SeuNumero and CaracteristicaDoTitulo are the functions that fill 111-120 and 108, so the rule
  // judges what would be written and not the raw properties. Their own refusals come first, since
  // the arguments are evaluated before the check runs.
  safra::ExigeDadosInstrucao400(ZuvoTitulo, SeuNumero(ZuvoTitulo), CaracteristicaDoTitulo(ZuvoTitulo),
                                u"a característica do título (CaracTitulo)");
}

// The detail puts its protest days in 106-107 and its second instruction in 159-160, the columns
// this shared constant names; moving either field would make it wrong.
std::u16string_view TZuvoBancoSafraBradesco::ColunasDoProtesto(TZuvoLayoutRemessa) const {
  return safra::kColunasDoProtesto400;
}

TZuvoBancoSafraBradesco::TZuvoBancoSafraBradesco(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  // Two bank numbers are in play. This one goes to positions 140-142 of the detail, while
  // fpNumeroCorrespondente, 422, is what a return header must show in 77-79.
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"Banco Safra";
  // Nine digits is also the width safra::NossoNumero9 gives the number in the detail and the free
  // field, so the two must change together.
  fpTamanhoMaximoNossoNum = 9;
  // Agency and account sizes match the widths of the free field, 4 and 7, and differ from Safra's
  // own layout, which uses 5 and 8.
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpNumeroCorrespondente = 422;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoSafraBradesco::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // The digit covers wallet, year and nosso número joined in that order: wallet 09, a 2024
  // document and number 123456789 are calculated over "0924123456789". The highest multiplier is
  // 7.
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorFinal(7);
  fpModulo->SetDocumento(ZuvoTitulo.Carteira() + AnoDocumento(ZuvoTitulo) + ZuvoTitulo.NossoNumero());
  fpModulo->Calcular();
  // A remainder of 1 has no numeric digit in this scheme and is shown as the letter P, which is
  // why the result is text and not a number.
  if (fpModulo->ModuloFinal() == 1) return u"P";
  return IntToStr(fpModulo->DigitoFinal());
}

std::u16string TZuvoBancoSafraBradesco::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  // A wallet of another size would shift every digit after it.
  if (carteira.size() != 2 || !StrIsNumber(carteira))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o código de barras do Banco Safra (boleto Bradesco): deve "
                           u"ter 2 dígitos",
                           {carteira}));
  // The widths add up to the 25 digits of a barcode's free field: agency 4, wallet 2, year 2,
  // nosso número 9, account 7 and a fixed 0. Agency 123, wallet 09, year 2024, number 1 and
  // account 4567 give 0123 09 24 000000001 0004567 0. The helpers refuse a value that does not
  // fit, since a longer piece would shift the ones after it.
  return safra::Digitos(c.Agencia(), 4, u"Agência") + carteira + AnoDocumento(ZuvoTitulo) +
         safra::NossoNumero9(ZuvoTitulo) + safra::Digitos(c.Conta(), 7, u"Conta") + u"0";
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoSafraBradesco::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Wallet 09, a 2024 document and number 123456789 print as "09/24 123456789-" followed by the
  // check digit, which is recalculated on each call and may be P.
  return ZuvoTitulo.Carteira() + u"/" + AnoDocumento(ZuvoTitulo) + u" " + ZuvoTitulo.NossoNumero() + u"-" +
         CalcularDigitoVerificador(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoSafraBradesco::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  // The shared header leaves positions 27 to 40 to this callback, which fills them with the
  // beneficiary code. The return carries the code in the same columns, where LerRetorno400
  // compares it.
  safra::GerarHeader400(*this, NumeroRemessa, ARemessa, [&c](TRegistro& r) {
    r.NCodigo(27, 40, c.CodigoCedente(), u"Código do cedente");
  });
  // A new file: its details are counted and summed from here.
  FNumeroRemessa = NumeroRemessa;
  fpQtdRegsCobranca = 0;
  fpVlrRegsCobranca = Currency();
}

void TZuvoBancoSafraBradesco::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  // Every refusal in this method comes before the record is added and counted, so a title that
  // throws leaves the list, the count and the total as they were. The checks that follow stop data
  // the record has no place for, instead of dropping it silently.
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // The guarantor's name has its field; its document has none.
  if (!Trim(s.SacadoAvalista().CNPJCPF()).empty()) RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");
  // Safra reads the fine as a percentage with two decimals, the interest as an amount a day (a rate
  // goes as the amount it comes to) and the discount as an amount up to its date.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // Protest days counted as business days are refused, because 106-107 carry only a number and
  // nothing in the record could tell the bank which kind of day it is.
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                   t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis, fpNome, u"protesto em dias corridos");

  // The code decides more than positions 109-110: only "01", registration, is passed on as a
  // registering detail, the one movement that may carry the fine.
  const std::u16string codigoInstrucao = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  // The file goes to Safra, which reads instructions, protest days and fine as in its own detail.
  const safra::Instrucoes400 instrucoes = safra::Instrucoes(t, codigoInstrucao == u"01", 0);

  const std::u16string carac = CaracteristicaDoTitulo(t);
  // A payer who is neither a natural nor a legal person goes as 03, so another kind of person
  // added to the enumeration would fall there too.
  const std::u16string tipoSacado = s.Pessoa() == TZuvoPessoa::pFisica    ? u"01"
                                    : s.Pessoa() == TZuvoPessoa::pJuridica ? u"02"
                                                                           : u"03";

  // Fields are written left to right by first and last position, counted from 1, and together they
  // cover 1 to 400 without a gap. A change in one field's width has to be made up in its
  // neighbours. The branch on the fine fills the same 206-218 either way: date, rate and zeros, or
  // the abatement.
  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(18, 31, c.CodigoCedente(), u"Código do cedente")
      .Brancos(32, 62)
      .N(63, 71, safra::NossoNumero9(t))
      .Brancos(72, 101)
      .L(102, 102, u"0")
      .L(103, 104, u"00")
      .Brancos(105, 105)
      .N(106, 107, instrucoes.diasProtesto, u"Dias de protesto")
      .L(108, 108, carac)
      .L(109, 110, codigoInstrucao)
      .A(111, 120, SeuNumero(t))
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, fpNumero, u"Número do banco")
      .NAgenciaConta(143, 146, c.Agencia(), u"Agência")
      .N(147, 147, safra::Um(c.AgenciaDigito(), 147, u"Dígito da agência", u"0"))
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 158, instrucoes.primeira)
      .L(159, 160, instrucoes.segunda)
      .N(161, 173, juros.digitos, u"Juros de mora")
      .Data(174, 179, DataDescontoOuVencimento(t), u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Zeros(193, 205);
  // The fine in the abatement's place, as Safra reads it with instruction 16.
  if (instrucoes.multa)
    r.Data(206, 211, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyy")
        .N(212, 215, multa, u"Multa")
        .Zeros(216, 218);
  else
    r.Valor(206, 218, t.ValorAbatimento(), u"Abatimento");
  // The closing fields are common to both branches. 389-391 name Safra, 422, although 140-142
  // carry 237. The sequence in 395-400 is the number of records already in the list plus one, so
  // the detail that follows a lone header gets 000002; the list must hold just this file's
  // records.
  r.L(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 324, s.Bairro())
      .Brancos(325, 326)
      .N(327, 334, safra::CEP8(s))
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, s.Avalista())
      .Brancos(382, 388)
      .L(389, 391, u"422")
      .N(392, 394, FNumeroRemessa, u"Número da remessa")
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  // Taking the text consumes the record, so r must not be used after this line. The count and the
  // total move only once the record is in the list, and the total sums face values, without taking
  // off abatement or discount.
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  ++fpQtdRegsCobranca;
  fpVlrRegsCobranca += t.ValorDocumento();
}

void TZuvoBancoSafraBradesco::GerarRegistroTrailler400(TStringList& ARemessa) {
  // The totals are only read here, not cleared; the next header does that. A trailer requested
  // before any header would carry whatever the members held.
  safra::GerarTrailer400(fpQtdRegsCobranca, fpVlrRegsCobranca, FNumeroRemessa, ARemessa);
}

std::u16string TZuvoBancoSafraBradesco::GerarRegistroHeader240(int) {
  // The layout has no CNAB 240 records, so such a remittance is refused at its header, before any
  // title is written.
  throw Exception(ZuvoStr(u"Remessa CNAB 240 não disponível para o Banco Safra (boleto Bradesco): use CNAB 400"));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoSafraBradesco::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& h = ARetorno[0];
  // The file must name Safra, 422, and not this layout's own 237. A field that cannot be read as a
  // number yields -1, which is refused like any other bank.
  if (LerInteiro(h, 77, 79, -1) != fpNumeroCorrespondente)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u" não é um arquivo de retorno do " + fpNome));

  // The header names the beneficiary by its code, which holds its agency and account.
  const std::u16string empresa = Trim(LerCampo(h, 27, 40));
  // With sizes 4 and 7 the agency is read from 27-30 and the account from 32-38; both are slices
  // of the 14-position code in 27-40, so column 31 belongs to neither. Position 40 is taken
  // further down as the account digit.
  const std::u16string agencia = Trim(LerCampoTamanho(h, 27, fpAOwner->TamanhoAgencia()));
  const std::u16string conta = Trim(LerCampoTamanho(h, 32, fpAOwner->TamanhoConta()));
  // This and the code comparison below come before the beneficiary is replaced and the title list
  // cleared, so a file refused here leaves the component's titles untouched.
  ValidarDadosRetorno(agencia, conta);

  const bool leCedente = boleto.LeCedenteRetorno();
  // The comparison is skipped when the host asked to take the beneficiary from the file, since its
  // present code is about to be replaced.
  if (!leCedente && !MesmoCodigoRetorno(empresa, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido."));

  // The person kind and document travel in the details; the first one tells them, to a host
  // that asked for the file's beneficiary.
  const std::optional<std::u16string> d = safra::PrimeiroDetalhe400(ARetorno);
  // Without a detail line there is no person kind or document to read, and the beneficiary stays
  // whole as it was, even when the host asked for the file's.
  if (d) {
    const std::optional<TZuvoPessoa> pessoa = PessoaDaInscricaoRetorno(LerCampo(*d, 2, 3));
    if (leCedente) {
      // Changed on a copy and replaced whole. The kind first: it tells how the document is
      // checked; a kind that is no CPF or CNPJ leaves both as they are.
      TZuvoCedente cedente = Cedente();
      if (pessoa) {
        // The document field has 14 positions, 4 to 17. A CPF has 11 digits and sits at the right,
        // so it is read from 7: "00011122233344" gives "11122233344". A CNPJ takes the full field.
        cedente.SetTipoInscricao(*pessoa);
        DefineCNPJCPFCedenteRetorno(cedente,
                                    *pessoa == TZuvoPessoa::pFisica ? LerCampo(*d, 7, 17) : LerCampo(*d, 4, 17));
      }
      cedente.SetCodigoCedente(empresa);
      cedente.SetNomeCedente(Trim(LerCampo(h, 47, 76)));
      cedente.SetAgencia(agencia);
      cedente.SetConta(conta);
      cedente.SetContaDigito(Trim(LerCampo(h, 40, 40)));
      Cedente() = cedente;
    }
  }

  // An unreadable date or file number becomes 0 and does not stop the reading.
  boleto.SetDataArquivo(LerData(h, 95, 100, u"ddmmyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(h, 392, 394, 0)));
  // Titles already in the list are discarded, so the list afterwards holds only what this file
  // reports.
  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    // The loop starts after the header and accepts only lines whose first position is 1, which
    // leaves out the trailer and any other record type without counting on its place.
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    // The common columns must be read before the reason below, because the title's occurrence is
    // passed on when the reason is described.
    safra::LerDetalhe400(*this, t, linha);
    // A reason may come with any occurrence.
    if (const int64_t motivo = LerInteiro(linha, 105, 107, 0); motivo > 0) {
      // Code and description are added in pairs, so the same index in both lists speaks of the
      // same reason. The code keeps its three characters, such as "008", while the lookup uses the
      // number 8; blanks or 000 add nothing.
      t.MotivoRejeicaoComando().Add(LerCampo(linha, 105, 107));
      t.DescricaoMotivoRejeicaoComando().Add(
          CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(motivo)));
    }
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoSafraBradesco::CodOcorrenciaToTipo(int CodOcorrencia) {
  // A code with no row, such as 8, becomes toRetornoOutrasOcorrencias, so an occurrence new to the
  // bank's files does not stop the reading.
  const CodigoTipo* achado = PorCodigo(kRetorno, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoSafraBradesco::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  // The search runs backwards over kRetorno and relies on each kind appearing there once. The code
  // is padded to two digits, so 6 is answered as "06".
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : u"02";
}

std::u16string TZuvoBancoSafraBradesco::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  // toRetornoLiquidado, for instance, becomes "06", then 6, then "06-Liquidacao Normal".
  const char16_t* texto = Texto(kDescricao, StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
  return texto ? ZuvoStr(texto) : std::u16string();
}

std::u16string TZuvoBancoSafraBradesco::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia, int CodMotivo) {
  // The occurrence is ignored: the reason number alone picks the text, unlike Safra's own layout,
  // which explains only refused registrations. A number without a text still gets a generic one.
  const char16_t* texto = safra::MotivoSafraBradesco(CodMotivo);
  return texto ? ZuvoStr(texto) : safra::MotivoDesconhecido(CodMotivo);
}

}  // namespace tavro
