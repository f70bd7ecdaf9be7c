#include "banks/BancoAmazonia.h"

#include <cmath>
#include <cstdint>

#include "banks/BancoCredisis.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Code tables ---------------------------------------------------------------------------------

// No manual of the bank is kept: its table reads each code as below, and answers a kind and
// describes a code as the table it shares with CrediSIS, of which it keeps its own copy, so that
// what it reads does not change with CrediSIS's manuals.
constexpr CodigoTipo kTipo240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {9, toRetornoBaixaAutomatica},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {50, toRetornoChequePendenteCompensacao},
};

// Each CNAB 400 code under the kind its words name: "Comando recusado" (03) is the refused command,
// whose reasons the table lists; "Baixa de Título" (09), which the table describes, the write-off;
// "Cobrar multa" and "Dispensar multa" (35, 36) the fine's, not the interest's; "Despesas de
// Sustação de Protesto" (97) the costs, not the stay of the protest (24).
constexpr CodigoTipo kTipo400[] = {
    {3, toRetornoComandoRecusado},
    {5, toRetornoLiquidadoSemRegistro},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {9, toRetornoBaixado},
    {10, toRetornoBaixaSolicitada},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoNomeSacadoAlterado},
    {22, toRetornoEnderecoSacadoAlterado},
    {24, toRetornoProtestoSustado},
    {25, toRetornoJurosDispensados},
    {28, toRetornoManutencaoTituloVencido},
    {31, toRetornoDescontoConcedido},
    {32, toRetornoDescontoCancelado},
    {33, toRetornoDescontoRetificado},
    {34, toRetornoAlterarDataDesconto},
    {35, toRetornoConfirmacaoPedidoCobrancaMulta},
    {36, toRetornoConfirmacaoPedidoDispensaMulta},
    {37, toRetornoDispensarIndexador},
    {38, toRetornoDispensarPrazoLimiteRecebimento},
    {39, toRetornoAlterarPrazoLimiteRecebimento},
    {46, toRetornoChequePendenteCompensacao},
    {72, toRetornoTipoCobrancaAlterado},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDebitoCustasAntecipadas},
};

constexpr CodigoTipo kTipoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEntradaEmCartorio},
    {44, toRetornoChequeDevolvido},
};

// Kind to code, as the table shares it with CrediSIS; the kinds only this layout reads (03, 09, 35
// and 36 of CNAB 400) answer their own codes.
constexpr CodigoTipo kCodigo240[] = {
    {30, toRetornoAlteracaoDadosRejeitados},
    {27, toRetornoAlteracaoUsoCedente},
    {9, toRetornoBaixaAutomatica},
    {15, toRetornoBaixadoFrancoPagamento},
    {25, toRetornoBaixaPorProtesto},
    {50, toRetornoChequePendenteCompensacao},
    {28, toRetornoDebitoTarifas},
    {26, toRetornoInstrucaoRejeitada},
    {17, toRetornoLiquidadoSemRegistro},
    {29, toRetornoOcorrenciasDoSacado},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, toRetornoRetiradoDeCartorio},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {4, toRetornoTransferenciaCarteiraEntrada},
};

constexpr CodigoTipo kCodigo400[] = {
    {34, toRetornoAlterarDataDesconto},
    {39, toRetornoAlterarPrazoLimiteRecebimento},
    {10, toRetornoBaixaSolicitada},
    {46, toRetornoChequePendenteCompensacao},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {98, toRetornoDebitoCustasAntecipadas},
    {20, toRetornoDebitoEmConta},
    {32, toRetornoDescontoCancelado},
    {31, toRetornoDescontoConcedido},
    {33, toRetornoDescontoRetificado},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {37, toRetornoDispensarIndexador},
    {38, toRetornoDispensarPrazoLimiteRecebimento},
    {22, toRetornoEnderecoSacadoAlterado},
    {25, toRetornoJurosDispensados},
    {15, toRetornoLiquidadoEmCartorio},
    {8, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {5, toRetornoLiquidadoSemRegistro},
    {28, toRetornoManutencaoTituloVencido},
    {21, toRetornoNomeSacadoAlterado},
    {24, toRetornoProtestoSustado},
    {35, toRetornoRecebimentoInstrucaoAlterarJuros},
    {36, toRetornoRecebimentoInstrucaoDispensarJuros},
    {72, toRetornoTipoCobrancaAlterado},
    {3, toRetornoComandoRecusado},
    {9, toRetornoBaixado},
    {35, toRetornoConfirmacaoPedidoCobrancaMulta},
    {36, toRetornoConfirmacaoPedidoDispensaMulta},
};

constexpr CodigoTipo kCodigoComum[] = {
    {13, toRetornoAbatimentoCancelado},
    {12, toRetornoAbatimentoConcedido},
    {44, toRetornoChequeDevolvido},
    {23, toRetornoEntradaEmCartorio},
    {6, toRetornoLiquidado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {3, toRetornoRegistroRecusado},
    {11, toRetornoTituloEmSer},
    {14, toRetornoVencimentoAlterado},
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
    {23, u"23 – Remessa a Cartório"},
    {24, u"24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25 – Protestado e Baixado"},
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
    {7, u"07-Liquidação por Conta"},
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
    {25, u"25-Dispensar Juros"},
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
    {44, u"44-Título pago com cheque devolvido"},
    {46, u"46-Título pago com cheque, aguardando compensação"},
    {72, u"72-Alteração de tipo de cobrança"},
    {96, u"96-Despesas de Protesto"},
    {97, u"97-Despesas de Sustação de Protesto"},
    {98, u"98-Débito de Custas Antecipadas"},
};

constexpr TabelasOcorrencia kTipos{kTipo240, kTipo400, kTipoComum, kDescricao240, kDescricao400, {}};
constexpr TabelasOcorrencia kCodigos{kCodigo240, kCodigo400, kCodigoComum, {}, {}, {}};

// --- Small rules ---------------------------------------------------------------------------------

const std::u16string kCarteiraPropria = u"001";
// The width the check digit and the barcode bring the nosso número to; the return readers widen the
// layout's maximum only while they read.
constexpr int kTamanhoNossoNumero = 16;

// The bank's modulo 11 over the nosso número brought to `tamanho` characters; it weighs only the
// first eleven, from the left.
std::u16string DigitoNossoNumero(std::u16string_view nossoNumero, int tamanho, bool propria) {
  const std::u16string digitos = OnlyNumber(nossoNumero);
  std::u16string texto;
  if (static_cast<int>(digitos.size()) >= tamanho)
    texto = Copy(digitos, 1, tamanho);
  else
    texto = propria ? PadRight(digitos, tamanho) : PadLeft(digitos, tamanho, u'0');
  constexpr int kPesos[] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  int soma = 0;
  for (size_t i = 0; i < std::size(kPesos); ++i) {
    const char16_t ch = i < texto.size() ? texto[i] : u' ';
    if (ch >= u'0' && ch <= u'9') soma += (ch - u'0') * kPesos[i];
  }
  const int resto = soma % 11;
  if (resto == 0) return u"0";
  if (resto == 1) return u"X";
  return IntToStr(11 - resto);
}

// The agreement as the bank's free field takes it: its digits zero-filled to 4, and of a longer one
// its leftmost 4. A blank or lettered one is refused: zeros or its other digits would name another
// agreement.
std::u16string Convenio4(std::u16string_view convenio) {
  return CodigoPelaEsquerda(convenio, 4, u"Convênio", TRegistro::kCodigoDeBarras);
}

int64_t DiasEntre(TDateTime de, TDateTime ate) {
  return static_cast<int64_t>(std::floor(ate)) - static_cast<int64_t>(std::floor(de));
}

std::u16string OuZero(const std::u16string& digito) { return digito.empty() ? u"0" : digito; }

// The agreement as the records carry it: a letter or a separator is part of what the host typed,
// and its digits alone would name another agreement.
std::u16string DigitosConvenio(const std::u16string& convenio) {
  const std::u16string aparado = Trim(convenio);
  SoDigitosNoRegistro(aparado, u"Convênio", 33, 52);
  return aparado;
}

std::u16string Inscricao(TZuvoPessoa p) {
  if (p == TZuvoPessoa::pFisica) return u"1";
  if (p == TZuvoPessoa::pJuridica) return u"2";
  // The bank knows only CPF and CNPJ; a record without the kind would come out short.
  throw Exception(ZuvoStr(u"Banco da Amazônia: o tipo de inscrição do cedente deve ser pessoa física ou jurídica"));
}

// No Banco da Amazônia manual is kept: the movement codes of its Part. 31 also under the change of
// other data, the movement whose write-off code 3 (cancel the term to write off) the Part writes.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaAlterarNomeEnderecoSacado, u"12"},
    {toRemessaDispensarJuros, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
};

// The layout writes no CNAB 400 remittance: registration alone.
constexpr TZuvoInstrucaoRemessa kSoRegistro[] = {{toRemessaRegistrar, u"01"}};

std::u16string CodigoEmissao(TZuvoResponEmissao respon) {
  using enum TZuvoResponEmissao;
  switch (respon) {
    case tbCliEmite: return u"22";
    case tbBancoEmite: return u"11";
    case tbBancoReemite: return u"41";
    case tbBancoNaoReemite: return u"52";
    default:
      // Any other code would have the bank issue (or not) boletos the beneficiary did not ask for.
      throw Exception(
          ZuvoStr(u"Banco da Amazônia: a emissão pré-emitida pelo banco não tem código na remessa CNAB 240"));
  }
}

// The species as the bank codes it, for the record only: the title keeps the host's.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"02"}, {u"RC", u"17"}, {u"NP", u"12"}, {u"NS", u"16"}, {u"ND", u"19"}, {u"DS", u"04"}};

// Wallets whose titles the bank numbers itself when it issues them.
bool CarteiraNumeradaPeloBanco(int64_t carteira) {
  return carteira == 11 || carteira == 31 || carteira == 51 || carteira == 12 || carteira == 15 || carteira == 17;
}

std::u16string SemZerosAEsquerda(const std::u16string& texto) {
  if (texto.empty()) return texto;
  const size_t p = texto.find_first_not_of(u'0');
  return p == std::u16string::npos ? texto.substr(texto.size() - 1) : texto.substr(p);
}

// --- CNAB 400 return shapes ----------------------------------------------------------------------

const credisis::LeiauteRetorno400& LeiauteConvenio6() {
  static const credisis::LeiauteRetorno400 l{
      .tamanhoLeitura = 11,
      .colunaDigitoAgencia = 31,
      .codigoNoDetalhe = false,
      .colunaCodigo = 41,
      .tamanhoCodigo = 6,
      .numeroArquivoNoDetalhe = false,
      .colunaNumeroArquivo = 101,
      .tamanhoNumeroArquivo = 7,
      .aceitaDetalhe7 = false,
      .colunaSeuNumero = 38,
      .tamanhoSeuNumero = 25,
      .colunaNumeroDocumento = 117,
      .colunaOcorrencia = 109,
      .liquidacaoComoLida = false,
      .colunaMotivo = 81,
      .colunaDataOcorrencia = 111,
      .colunaValorIOF = 215,
      .tamanhoValorIOF = 13,
      .colunaNossoNumero = 63,
      .tamanhoNossoNumero = 11,
      .colunaNomeSacado = 0,
      .colunaDocumentoSacado = 0,
      .colunaPessoaSacado = 0,
      .colunaOutrasDespesas = 189,
      .leDataBaixa = false,
  };
  return l;
}

const credisis::LeiauteRetorno400& LeiauteConvenio7() {
  static const credisis::LeiauteRetorno400 l = [] {
    credisis::LeiauteRetorno400 r = credisis::LeiauteConvenio7();
    r.colunaSeuNumero = 39;
    return r;
  }();
  return l;
}

// Wallet and nosso número of a CNAB 240 segment T, read back as the remittance writes them. Column
// 58 holds one digit, the first of the wallet; the nosso-número field holds the number without its
// leading zeros followed by its check digit, except for the own wallet 001 (a number of up to 20
// digits without one) and for agreements of seven characters (never one). The digit 1 alone cannot
// tell the own wallet from the bank's 011 to 017: the field does. A number whose last digit checks
// is the bank's numbering; its wallet, one of several, is left for the host, who matches the title
// by its number. A six-character agreement heads the field and is not part of the number.
void CarteiraENossoNumero240(TZuvoTitulo& t, const TZuvoCedente& c, std::u16string_view linha) {
  const std::u16string digito = LerCampo(linha, 58, 58);
  if (c.Convenio().size() == 6) {
    t.SetCarteira(digito);
    t.SetNossoNumero(LerCampo(linha, 44, 57));
    return;
  }
  const std::u16string campo = Trim(LerCampo(linha, 38, 57));
  const std::u16string convenio = Trim(c.Convenio());
  const int tamanho = convenio.size() <= 4 ? kTamanhoNossoNumero : 10;
  std::u16string numero = campo;
  bool doBanco = false;
  if (convenio.size() == 7) {
    doBanco = SemZerosAEsquerda(OnlyNumber(campo)).size() <= static_cast<size_t>(tamanho);
  } else if (campo.size() > 1) {
    const std::u16string semDigito = campo.substr(0, campo.size() - 1);
    doBanco = StrIsNumber(semDigito) && SemZerosAEsquerda(semDigito).size() <= static_cast<size_t>(tamanho) &&
              campo.substr(campo.size() - 1) == DigitoNossoNumero(semDigito, kTamanhoNossoNumero, false);
    if (doBanco) numero = semDigito;
  }
  // Zeros in front are no digits of the number.
  if (doBanco) numero = SemZerosAEsquerda(numero);
  if (digito == u"1" && doBanco) {
    // Not the own wallet; which of the bank's the file does not say.
    t.SetCarteira({});
  } else {
    t.SetCarteira(digito);
  }
  t.SetNossoNumero(numero);
}

}  // namespace

// Its one family's table, CNAB 240.
TZuvoEspeciesDoc TZuvoBancoAmazonia::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoInstrucoesRemessa TZuvoBancoAmazonia::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kSoRegistro;
}


// The one family the layout writes, CNAB 240.
std::u16string_view TZuvoBancoAmazonia::ColunasDoProtesto(TZuvoLayoutRemessa) const {
  return u"221 a 223 do segmento P";
}

TZuvoBancoAmazonia::TZuvoBancoAmazonia(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 5;
  fpNome = u"Banco da Amazônia";
  fpNumero = 3;
  fpTamanhoMaximoNossoNum = kTamanhoNossoNumero;
  fpTamanhoConta = 7;
  fpTamanhoAgencia = 3;
  fpTamanhoCarteira = 3;
  // Its records carry the wallet as a number: letters would be written as zeros.
  fpCarteiraSoDigitos = true;
  fpCodigosMoraAceitos = u"123";
}

bool TZuvoBancoAmazonia::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

// --- Nosso número and barcode --------------------------------------------------------------------

int TZuvoBancoAmazonia::CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string&,
                                                     const std::u16string&) {
  int tamanho = Carteira == kCarteiraPropria ? 20 : 10;
  const std::u16string& convenio = Cedente().Convenio();
  if (convenio.empty())
    throw Exception(ZuvoStr(u"Banco da Amazonia requer que o número do convênio seja informado."));
  if (Trim(convenio).size() <= 4 && tamanho != 20) tamanho = 16;
  return tamanho;
}

std::u16string TZuvoBancoAmazonia::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const int tamanho = CalcularTamMaximoNossoNumero(ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero(), {});
  const std::u16string& numero = ZuvoTitulo.NossoNumero();
  if (static_cast<int>(numero.size()) <= tamanho)
    return ZuvoTitulo.Carteira() == kCarteiraPropria ? PadRight(numero, tamanho) : PadLeft(numero, tamanho, u'0');
  // Stored for another wallet or agreement: only zeros may go, a cut number is another title.
  const std::u16string significativo = SemZerosAEsquerda(numero);
  if (static_cast<int>(significativo.size()) > tamanho)
    throw Exception(ZuvoStr(u"Tamanho Máximo do Nosso Número é: " + IntToStr(tamanho)));
  return PadLeft(significativo, tamanho, u'0');
}

std::u16string TZuvoBancoAmazonia::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  return DigitoNossoNumero(ZuvoTitulo.NossoNumero(), fpTamanhoMaximoNossoNum,
                           ZuvoTitulo.Carteira() == kCarteiraPropria);
}

std::u16string TZuvoBancoAmazonia::AgenciaCodigoBarras() {
  const TZuvoCedente& c = Cedente();
  TRegistro agencia = TRegistro::Parte(fpTamanhoAgencia + 1, TRegistro::kCodigoDeBarras);
  agencia.NObrigatorio(1, fpTamanhoAgencia, c.Agencia(), u"Agência")
      .NObrigatorio(fpTamanhoAgencia + 1, fpTamanhoAgencia + 1, c.AgenciaDigito(), u"Dígito da agência");
  return std::move(agencia).Texto();
}

std::u16string TZuvoBancoAmazonia::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  std::u16string corpo = IntToStrZero(fpNumero, 3) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                         FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + AgenciaCodigoBarras();
  // The title's number is held in digits: only its leading zeros may go.
  TRegistro numero = TRegistro::Parte(ZuvoTitulo.Carteira() == kCarteiraPropria ? 7 : fpTamanhoMaximoNossoNum,
                                      TRegistro::kCodigoDeBarras);
  numero.N(1, numero.Largura(), ZuvoTitulo.NossoNumero(), u"Nosso número");
  if (ZuvoTitulo.Carteira() == kCarteiraPropria)
    corpo += std::move(numero).Texto() + FormatarDataRegistro(ZuvoTitulo.Vencimento(), u"ddmmyy") + u"00000000";
  else
    corpo += Convenio4(c.Convenio()) + std::move(numero).Texto() + u"8";
  return Copy(corpo, 1, 4) + CalcularDigitoCodigoBarras(corpo) + Copy(corpo, 5, 39);
}

// The remittance records the agency and its digit in wider fields, and an agreement of any length.
void TZuvoBancoAmazonia::EhObrigatorioDadosCodigoBarras() {
  AgenciaCodigoBarras();
  Convenio4(Cedente().Convenio());
}

// --- Printed fields ------------------------------------------------------------------------------

std::u16string TZuvoBancoAmazonia::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string numero = FormataNossoNumero(ZuvoTitulo);
  if (Cedente().Convenio().size() == 4 && ZuvoTitulo.Carteira() != kCarteiraPropria)
    return numero + u"." + CalcularDigitoVerificador(ZuvoTitulo);
  return numero;
}

std::u16string TZuvoBancoAmazonia::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u" / " +
         ComDigito(NumeroImpresso(c.Conta(), u"Conta"), c.ContaDigito());
}

// --- CNAB 240 remittance ---------------------------------------------------------------------------

std::u16string TZuvoBancoAmazonia::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string inscricao = Inscricao(c.TipoInscricao());
  const std::u16string convenio = DigitosConvenio(c.Convenio());
  const std::u16string nome = TiraAcentos(c.NomeCedente());
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Codigo(33, 52, convenio, u"Convênio")
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .Codigo(58, 58, OuZero(c.AgenciaDigito()), u"Dígito da agência")
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .Codigo(71, 71, OuZero(c.ContaDigito()), u"Dígito da conta")
      .Brancos(72, 72)
      .A(73, 102, nome)
      .A(103, 132, u"BANCO DA AMAZONIA")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .L(164, 166, u"090")
      .L(167, 171, u"00000")
      .Brancos(172, 191)
      .A(192, 211, ZuvoBoleto().Homologacao() ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO")
      .Brancos(212, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .L(14, 16, u"047")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Codigo(34, 53, convenio, u"Convênio")
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .Codigo(59, 59, OuZero(c.AgenciaDigito()), u"Dígito da agência")
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .Codigo(72, 72, OuZero(c.ContaDigito()), u"Dígito da conta")
      .Brancos(73, 73)
      .A(74, 103, nome)
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .L(200, 207, u"00000000")
      .Brancos(208, 240);
  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoBancoAmazonia::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  // The bank takes the fine only as a percentage of the title's value.
  const int64_t percentualMulta = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  const int64_t sequencia = static_cast<int64_t>(ZuvoBoleto().ListadeBoletos().IndexOf(&t)) * 3;
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240);
  const std::u16string emissao = CodigoEmissao(c.ResponEmissao());
  const int64_t carteira = NumeroDaCarteira(t);

  std::u16string numero, digito;
  if (CarteiraNumeradaPeloBanco(carteira) && c.ResponEmissao() != TZuvoResponEmissao::tbCliEmite &&
      !NomeiaNossoNumero(t)) {
    numero = std::u16string(20, u'0');
    digito = u" ";
  } else {
    numero = FormataNossoNumero(t);
    if (CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero(), c.Convenio()) != 20 && c.Convenio().size() != 7)
      digito = CalcularDigitoVerificador(t);
  }
  const std::u16string nossoNumero = SemZerosAEsquerda(numero) + digito;

  const bool juros = t.ValorMoraJuros() > Currency();
  const bool multa = t.PercentualMulta() > 0;
  // The days counted as their kind says: business days are not the calendar days to the date. An
  // instruction that writes the title off or withdraws its protest asks none.
  const int64_t diasProtesto = DiasProtestoRemessa(t);
  const bool protesto = diasProtesto > 0;
  const bool baixa = t.DataBaixa() != 0 && t.DataBaixa() > t.Vencimento();
  // FEBRABAN's codes: interest "1" a day or "2" a monthly rate (another kind as the one it comes to
  // exactly); a discount "1" a fixed amount or "2" a percentage up to its date.
  const JurosRegistro jurosRegistro = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1,
                      {TZuvoTipoDesconto::tdValorFixoAteDataInformada, TZuvoTipoDesconto::tdPercentualAteDataInformada},
                      2, fpNome);
  // Written off only when the host set a write-off date: code 1 with no days would ask the bank to
  // write the title off on its due date.
  std::u16string codigoBaixa = baixa ? u"1" : u"2";
  if (movimento == u"31" && baixa) codigoBaixa = u"3";

  auto inicio = [&](TRegistro& r, int64_t n, const char16_t* segmento) -> TRegistro& {
    return r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, sequencia + n, u"Sequência do lote")
        .L(14, 14, segmento)
        .Brancos(15, 15)
        .L(16, 17, movimento);
  };

  TRegistro p(240);
  inicio(p, 1, u"P")
      .NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .Codigo(23, 23, OuZero(c.AgenciaDigito()), u"Dígito da agência")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .Codigo(36, 36, OuZero(c.ContaDigito()), u"Dígito da conta")
      .Brancos(37, 37)
      .A(38, 57, nossoNumero)
      .L(58, 58, Copy(IntToStr(carteira), 1, 1))
      .L(59, 59, u"1")
      .N(60, 60, static_cast<int64_t>(c.TipoDocumento()))
      .L(61, 62, emissao)
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .NAgenciaConta(101, 105, c.Agencia(), u"Agência")
      .Codigo(106, 106, OuZero(c.AgenciaDigito()), u"Dígito da agência")
      .A(107, 108, especie)
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, !juros ? u"3" : jurosRegistro.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1")
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, jurosRegistro.digitos, u"Juros de mora")
      // A discount up to its date, the due date when none is given; code 3 would grant it again
      // for every day paid early.
      .L(142, 142, CodigoDescontoFebraban(desconto))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .A(196, 220, t.SeuNumero())
      // The days are counted as the title's kind of days says, whatever their number.
      .L(221, 221, !protesto ? u"3" : DefineTipoDiasProtesto(t))
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .L(224, 224, codigoBaixa)
      .N(225, 227, baixa ? DiasEntre(t.Vencimento(), t.DataBaixa()) : 0, u"Dias para baixa")
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  // The postal code is sent as its digits: a cut code would send the boleto elsewhere.
  const std::u16string cep = OnlyNumber(s.CEP());
  if (cep.size() > 8) throw Exception(ZuvoStr(Format(u"Banco da Amazônia: CEP do sacado inválido: %s", {s.CEP()})));
  TRegistro q(240);
  inicio(q, 2, u"Q")
      .L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .Direita(34, 73, TiraAcentos(s.NomeSacado()))
      .Direita(74, 113, TiraAcentos(LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento()))
      .Direita(114, 128, TiraAcentos(s.Bairro()))
      .NDigitos(129, 136, cep, u"CEP do sacado")
      .Direita(137, 151, TiraAcentos(s.Cidade()))
      .Direita(152, 153, TiraAcentos(s.UF()))
      .L(154, 154, TipoAvalistaFebraban(t))
      .DocumentoSeHouver(155, 169, s.SacadoAvalista().CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .Direita(170, 209, TiraAcentos(s.SacadoAvalista().NomeAvalista()))
      .L(210, 212, u"000")
      .Brancos(213, 240);

  TRegistro r(240);
  inicio(r, 3, u"R").Zeros(18, 65).L(66, 66, multa ? u"2" : u"0");
  if (multa)
    r.Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
        .N(75, 89, percentualMulta, u"Percentual de multa");
  else
    r.Zeros(67, 74).Zeros(75, 89);
  r.Brancos(90, 199).Zeros(200, 231).Brancos(232, 240);

  return p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto();
}

std::u16string TZuvoBancoAmazonia::GerarRegistroTrailler240(TStringList& ARemessa) {
  const int64_t titulos = ARemessa.Count() - 1;
  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, titulos * 3 + 2, u"Registros do lote")
      .N(24, 29, fpQtdRegsCobranca, u"Títulos do lote")
      .Valor(30, 46, fpVlrRegsCobranca, u"Valor dos títulos do lote")
      .Zeros(47, 115)
      .Brancos(116, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, titulos * 3 + 4, u"Registros do arquivo");
  // FEBRABAN's count of accounts to reconcile, numeric: zeros where there are none to give.
  if (fpTamanhoMaximoNossoNum == 20)
    arquivo.L(30, 35, u"000003");
  else
    arquivo.Zeros(30, 35);
  arquivo.Brancos(36, 240);
  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

// --- CNAB 400 remittance ---------------------------------------------------------------------------

void TZuvoBancoAmazonia::GerarRegistroHeader400(int, TStringList&) {
  throw Exception(ZuvoStr(u"CNAB 400 não implementado."));
}

void TZuvoBancoAmazonia::GerarRegistroTransacao400(TZuvoTitulo&, TStringList&) {
  throw Exception(ZuvoStr(u"CNAB 400 não implementado."));
}

void TZuvoBancoAmazonia::GerarRegistroTrailler400(TStringList&) {
  throw Exception(ZuvoStr(u"CNAB 400 não implementado."));
}

std::u16string TZuvoBancoAmazonia::CalcularNomeArquivoRemessa() {
  const TZuvoBoleto& boleto = ZuvoBoleto();
  if (!boleto.NomeArqRemessa().empty()) return boleto.DirArqRemessa() + u"/" + boleto.NomeArqRemessa();

  const std::u16string& codigo = Cedente().CodigoCedente();
  const std::u16string codigo10 = codigo.size() > 10 ? codigo.substr(0, 10) : PadLeft(codigo, 10, u'0');
  const std::u16string fixo = boleto.DirArqRemessa() + u"/VAN_AMZ" + FormatarDataRegistro(Date(), u"yyyymmdd") +
                              codigo10 +
                              (boleto.LayoutRemessa() == TZuvoLayoutRemessa::c400 ? u"_CNAB400REM" : u"_CNAB240REM");
  for (int n = 1; n <= 999; ++n) {
    std::u16string nome = fixo + u"." + IntToStrZero(n, 3);
    if (!FilesExists(nome)) return nome;
  }
  // The sequence has three digits: a thousandth file of the day would need another name.
  throw Exception(ZuvoStr(Format(u"Não há nome livre para o arquivo de remessa: já existem os arquivos %s.001 a %s.999",
                                 {fixo, fixo})));
}

// --- Return reading --------------------------------------------------------------------------------

void TZuvoBancoAmazonia::LerRetorno240(const TLinhasRetorno& ARetorno) {
  static const credisis::LeiauteRetorno240 leiaute{
      .tamanhoConvenio = 20,
      .tamanhoLeitura = 20,
      .nossoNumero = nullptr,
      .numeroDocumentoDoNossoNumero = false,
      .carteiraENossoNumero = CarteiraENossoNumero240,
  };
  credisis::LerRetorno240Convenio(*this, ARetorno, leiaute);
}

void TZuvoBancoAmazonia::LerRetorno400(const TLinhasRetorno& ARetorno) {
  if (Trim(Cedente().Convenio()).size() < 7)
    LerRetorno400Pos6(ARetorno);
  else
    LerRetorno400Pos7(ARetorno);
}

void TZuvoBancoAmazonia::LerRetorno400Pos6(const TLinhasRetorno& ARetorno) {
  credisis::LerRetorno400Convenio(*this, ARetorno, LeiauteConvenio6());
}

void TZuvoBancoAmazonia::LerRetorno400Pos7(const TLinhasRetorno& ARetorno) {
  credisis::LerRetorno400Convenio(*this, ARetorno, LeiauteConvenio7());
}

// --- Code tables -------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoAmazonia::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kTipos.Tipo(Layout240(), CodOcorrencia);
}

std::u16string TZuvoBancoAmazonia::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kCodigos.Codigo(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoAmazonia::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kTipos.Descricao(Layout240(), kCodigos.Numero(Layout240(), TipoOcorrencia));
}

std::u16string TZuvoBancoAmazonia::DescricaoDoCodigo(int codigo) { return kTipos.Descricao(Layout240(), codigo); }

std::u16string TZuvoBancoAmazonia::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  using credisis::ListaMotivos;
  ListaMotivos lista;
  switch (TipoOcorrencia) {
    case toRetornoBaixado:
    case toRetornoBaixaSolicitada:
    case toRetornoDebitoEmConta: lista = ListaMotivos::Baixa; break;
    case toRetornoComandoRecusado: lista = ListaMotivos::Recusa400; break;
    case toRetornoDebitoTarifas: lista = ListaMotivos::Tarifas; break;
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSemRegistro:
    case toRetornoTituloPagoEmCheque: lista = ListaMotivos::Liquidacao400; break;
    case toRetornoRegistroConfirmado: lista = ListaMotivos::Entrada; break;
    case toRetornoTipoCobrancaAlterado: lista = ListaMotivos::TipoCobranca400; break;
    default: return {};
  }
  return credisis::TextoMotivo(lista, Layout240(), CodMotivo);
}

}  // namespace tavro
