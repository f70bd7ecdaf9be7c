// The ten C entry points. Each one only forwards to its body in the library frame
// (api/library.h), which catches everything; see tavro_boleto.h for the contract.
#include "tavro_boleto.h"

#include "api/library.h"

namespace {

// The answer is UTF-16 text; the exported type is an 8-bit pointer by contract.
inline TavroResultado Saida(const char16_t* resultado) {
  // Only the pointer's type changes; nothing is copied or converted. A host that reads the answer
  // as 8-bit text stops after "O", since "OK" lies in memory as 4F 00 4B 00.
  return reinterpret_cast<TavroResultado>(resultado);
}

}  // namespace

extern "C" {

// A pTamanhoMaximo above 20 is refused before the bank changes, and zero or less leaves the
// maximum alone. A failure comes back only as the answer, with no message box.
TavroResultado TAVRO_CALL BOL_Banco(const char* pTipoCobranca, const char* pNome,
                                    const char* pOrientacoesBanco, int32_t pTamanhoMaximo,
                                    int32_t pNumero, int32_t pDigito) {
  return Saida(tavro::api::BOL_Banco(pTipoCobranca, pNome, pOrientacoesBanco, pTamanhoMaximo,
                                     pNumero, pDigito));
}

TavroResultado TAVRO_CALL BOL_Cedente(
    const char* pAgencia, const char* pAgenciaDigito, const char* pBairro, const char* pCaracTitulo,
    const char* pCEP, const char* pCidade, const char* pCNPJCPF, const char* pCodigoCedente,
    const char* pCodigoTransmissao, const char* pComplemento, const char* pConta,
    const char* pContaDigito, const char* pConvenio, const char* pLogradouro, const char* pModalidade,
    const char* pNome, const char* pNumeroRes, const char* pResponEmissao, const char* pTelefone,
    const char* pTipoCarteira, const char* pTipoInscricao, const char* pUF) {
  // All 22 arguments have the same type, so two swapped here would still compile and put one
  // field's text in another.
  return Saida(tavro::api::BOL_Cedente(
      pAgencia, pAgenciaDigito, pBairro, pCaracTitulo, pCEP, pCidade, pCNPJCPF, pCodigoCedente,
      pCodigoTransmissao, pComplemento, pConta, pContaDigito, pConvenio, pLogradouro, pModalidade,
      pNome, pNumeroRes, pResponEmissao, pTelefone, pTipoCarteira, pTipoInscricao, pUF));
}

// An empty pDataArquivo or pDataCreditoLanc keeps the date already held. The logo directory goes
// to the print driver, the other settings to the component.
TavroResultado TAVRO_CALL BOL_Boleto(
    const char* pDataArquivo, const char* pDataCreditoLanc, const char* pDirArqRemessa,
    const char* pDirArqRetorno, const char* pImprimirMensagemPadrao, const char* pLayoutRemessa,
    const char* pLeCedenteRetorno, const char* pNomeArqRemessa, const char* pNomeArqRetorno,
    const char* pDiretorioLogo, int32_t pNumeroArquivo) {
  return Saida(tavro::api::BOL_Boleto(pDataArquivo, pDataCreditoLanc, pDirArqRemessa,
                                      pDirArqRetorno, pImprimirMensagemPadrao, pLayoutRemessa,
                                      pLeCedenteRetorno, pNomeArqRemessa, pNomeArqRetorno,
                                      pDiretorioLogo, pNumeroArquivo));
}

// Each successful call adds one title to the shared list. The amounts, instructions, nosso número
// and wallet are checked before the title is created; a failure after that deletes it again, so
// the list keeps its earlier titles. pPercentualMulta is scaled like the amounts: 20000 is stored
// as 2.0 percent.
TavroResultado TAVRO_CALL BOL_NovoTitulo(
    const char* pDataDocumento, const char* pVencimento, const char* pNumeroDocumento,
    const char* pEspecieDoc, const char* pAceite, const char* pDataProcessamento,
    const char* pCarteira, const char* pNossoNumero, const char* pSacadoNome,
    const char* pSacadoCNPJCPF, const char* pSacadoLogradouro, const char* pSacadoNumero,
    const char* pSacadoBairro, const char* pSacadoCidade, const char* pSacadoUF,
    const char* pSacadoCEP, const char* pLocalPagamento, const char* pDataMoraJuros,
    const char* pDataDesconto, const char* pDataAbatimento, const char* pDataProtesto,
    const char* pMensagem, const char* pOcorrenciaOriginal, const char* pInstrucao1,
    const char* pInstrucao2, const char* pTipoPessoa, const char* pDataMulta,
    int64_t pValorDocumento, int64_t pValorMoraJuros, int64_t pValorDesconto,
    int64_t pValorAbatimento, int64_t pPercentualMulta) {
  return Saida(tavro::api::BOL_NovoTitulo(
      pDataDocumento, pVencimento, pNumeroDocumento, pEspecieDoc, pAceite, pDataProcessamento,
      pCarteira, pNossoNumero, pSacadoNome, pSacadoCNPJCPF, pSacadoLogradouro, pSacadoNumero,
      pSacadoBairro, pSacadoCidade, pSacadoUF, pSacadoCEP, pLocalPagamento, pDataMoraJuros,
      pDataDesconto, pDataAbatimento, pDataProtesto, pMensagem, pOcorrenciaOriginal, pInstrucao1,
      pInstrucao2, pTipoPessoa, pDataMulta, pValorDocumento, pValorMoraJuros, pValorDesconto,
      pValorAbatimento, pPercentualMulta));
}

// The layout is set on the driver linked to the component before printing starts, so 1 has no
// layout to change when no driver is linked.
TavroResultado TAVRO_CALL BOL_Imprimir(int32_t tipoImpressao) {
  return Saida(tavro::api::BOL_Imprimir(tipoImpressao));
}

// Needs a bank selected through BOL_Banco first: a bank number of 0 is refused before the
// remittance starts.
TavroResultado TAVRO_CALL BOL_GerarRemessa(int32_t NumeroRemessa) {
  return Saida(tavro::api::BOL_GerarRemessa(NumeroRemessa));
}

// Empties the title list alone; the bank, the cedente and the file settings stay for the next
// titles.
TavroResultado TAVRO_CALL BOL_LimparBoletos(void) {
  return Saida(tavro::api::BOL_LimparBoletos());
}

// On success the titles read have replaced those in the list, so "OK|3" means that positions 0 to
// 2 can be asked of BOL_DadosTitulo.
TavroResultado TAVRO_CALL BOL_LerRetorno(const char* ArquivoRetorno) {
  return Saida(tavro::api::BOL_LerRetorno(ArquivoRetorno));
}

// The eighth field repeats the nosso número as the title holds it, the same text as the first.
TavroResultado TAVRO_CALL BOL_DadosTitulo(int32_t Posicao) {
  return Saida(tavro::api::BOL_DadosTitulo(Posicao));
}

// Reads position Count() - 1, so 2 in a list of three. Its eighth field is the nosso número as the
// bank's layout formats it, unlike that of BOL_DadosTitulo.
TavroResultado TAVRO_CALL BOL_DadosUltimoTitulo(void) {
  return Saida(tavro::api::BOL_DadosUltimoTitulo());
}

}  // extern "C"
