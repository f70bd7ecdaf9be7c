/*
 * tavro_boleto.h - the ten functions of libtavroboleto.so, the whole interface of the shared
 * library (the project's docs/exports.md describes every argument and answer).
 *
 * Arguments
 *   Text:     NUL-terminated 8-bit text in the ANSI code page (Windows-1252); NULL reads as "".
 *             Control characters (0x01-0x1F) become blanks, so that no field can break a
 *             fixed-width record; only pMensagem of BOL_NovoTitulo keeps its CR and LF, which
 *             separate its lines.
 *   Integer:  signed 32-bit.
 *   Amounts:  signed 64-bit, the amount times 10000 (R$ 12,34 is 123400).
 *   Dates:    text in the short date format of the locale the environment names (LC_ALL, else
 *             LC_TIME, else LANG) when the library is loaded: dd/mm/yyyy under the C/POSIX locale,
 *             where 30/12/1899 is "no date"; mm/dd/yyyy and 12/30/1899 under en_US.UTF-8. A host
 *             pins it by setting LC_ALL=C before the library is loaded.
 *   Booleans: "True"/"False" in any letter case, or a number (non-zero is true).
 *
 * Result
 *   Every function returns a pointer to NUL-terminated UTF-16LE text (16-bit units, ended by a
 *   16-bit zero), although the declared type is a pointer to 8-bit characters. The text belongs
 *   to the library and stays valid until the calling thread's next call of any of these
 *   functions: copy it first. Each thread has an answer of its own. It is "OK", "OK|" followed by
 *   data fields separated by "|", or the message of the error that stopped the call; a field
 *   never holds a "|" or a control character (each becomes a blank). No exception or signal of the library's own ever leaves these functions.
 *   BOL_Boleto, BOL_NovoTitulo, BOL_Imprimir, BOL_GerarRemessa, BOL_LimparBoletos and
 *   BOL_LerRetorno also show a failure's message in the library's message box, which on this
 *   platform is one UTF-8 line on standard error.
 *
 * Calls from several threads are taken one at a time; the library keeps one boleto component
 * for the life of the process, shared by all of them.
 */
#ifndef TAVRO_BOLETO_H
#define TAVRO_BOLETO_H

/* The library's version. The major number changes only when a host built against an older header
 * would no longer work with the library; it is the number in the library's SONAME
 * (libtavroboleto.so.1). */
#define TAVRO_BOLETO_VERSION_MAJOR 1
#define TAVRO_BOLETO_VERSION_MINOR 0
#define TAVRO_BOLETO_VERSION_PATCH 0
#define TAVRO_BOLETO_VERSION "1.0.0"

#include <stdint.h>

#if defined(_WIN32)
#define TAVRO_CALL __stdcall
#define TAVRO_EXPORT __declspec(dllexport)
#else
#define TAVRO_CALL
#define TAVRO_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Pointer to UTF-16LE text owned by the library (see above). */
typedef const char* TavroResultado;

TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_Banco(const char* pTipoCobranca, const char* pNome,
                                                 const char* pOrientacoesBanco, int32_t pTamanhoMaximo,
                                                 int32_t pNumero, int32_t pDigito);

TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_Cedente(
    const char* pAgencia, const char* pAgenciaDigito, const char* pBairro, const char* pCaracTitulo,
    const char* pCEP, const char* pCidade, const char* pCNPJCPF, const char* pCodigoCedente,
    const char* pCodigoTransmissao, const char* pComplemento, const char* pConta,
    const char* pContaDigito, const char* pConvenio, const char* pLogradouro, const char* pModalidade,
    const char* pNome, const char* pNumeroRes, const char* pResponEmissao, const char* pTelefone,
    const char* pTipoCarteira, const char* pTipoInscricao, const char* pUF);

TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_Boleto(
    const char* pDataArquivo, const char* pDataCreditoLanc, const char* pDirArqRemessa,
    const char* pDirArqRetorno, const char* pImprimirMensagemPadrao, const char* pLayoutRemessa,
    const char* pLeCedenteRetorno, const char* pNomeArqRemessa, const char* pNomeArqRetorno,
    const char* pDiretorioLogo, int32_t pNumeroArquivo);

TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_NovoTitulo(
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
    int64_t pValorAbatimento, int64_t pPercentualMulta);

/* 1 prints the carnê layout (and keeps it for later calls); any other value the current one. */
TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_Imprimir(int32_t tipoImpressao);

TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_GerarRemessa(int32_t NumeroRemessa);

TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_LimparBoletos(void);

/* Answers "OK|" and the number of titles read. */
TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_LerRetorno(const char* ArquivoRetorno);

/* Answer "OK" followed by 17 fields, each introduced by "|"; Posicao is 0-based. */
TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_DadosTitulo(int32_t Posicao);
TAVRO_EXPORT TavroResultado TAVRO_CALL BOL_DadosUltimoTitulo(void);

#ifdef __cplusplus
}
#endif

#endif /* TAVRO_BOLETO_H */
